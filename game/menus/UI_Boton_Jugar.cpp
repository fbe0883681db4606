/*
 * Starts the game from the menu: a one-way flag lets a single press through, and a routine then
 * hands over the difficulty, hides the menu, asks for the load and plays a sound. A missing
 * partner costs only its own step; the rest goes on.
 */
#include "game/menus/UI_Boton_Jugar.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/SD_SonidosMenu.h"
#include "game/menus/UI_Seleccion_Dificultad.h"

static const engine::ComponentClass<UI_Boton_Jugar> registration("UI_Boton_Jugar", [](auto& c) {
  c.field("cargadorEscena", &UI_Boton_Jugar::cargadorEscena);
  c.field("seleccionDificultad", &UI_Boton_Jugar::seleccionDificultad);
  c.field("canvasMenu", &UI_Boton_Jugar::canvasMenu);
  c.operation("Boton_Jugar", &UI_Boton_Jugar::Boton_Jugar);
});

void UI_Boton_Jugar::Boton_Jugar() {
  if (cargaIniciada) return;
  cargaIniciada = true;
  startRoutine(Cargar());
}

engine::Routine UI_Boton_Jugar::Cargar() {
  // The difficulty is stored before the load is requested. The selector's index is cast straight
  // to the enum, so the button order must match the enum's values.
  if (ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get(); estado && seleccionDificultad)
    estado->AsignarDificultad(static_cast<ES_EstadoJuego::Dificultad>(seleccionDificultad->dificultad));
  else
    engine::log::warning("UI_Boton_Jugar: no game state or no difficulty selector; the difficulty stays as it was");
  if (canvasMenu) canvasMenu->setActive(false);
  if (cargadorEscena)
    cargadorEscena->CargarEscenaAsyncronica(ES_Escenas::Juego);
  else
    engine::log::warning("UI_Boton_Jugar: no loading panel to load the game with");
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.8f);
  co_await engine::NextFrame();
}
