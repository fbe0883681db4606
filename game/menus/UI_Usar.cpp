/*
 * Switches the skin viewer's button area between its states and handles a press on it. Both button
 * states first go through Desactivar_Botones and then turn one object on, so the two buttons are
 * not left on together. A press arrives in Click, which asks the viewer to select its skin and
 * then reads the result back before it changes the button.
 */
#include "game/menus/UI_Usar.h"

#include "engine/scene/Registry.h"
#include "game/core/SD_SonidosMenu.h"
#include "game/menus/UI_VisualizadorSkins.h"


static const engine::ComponentClass<UI_Usar> registration("UI_Usar", [](auto& c) {
  c.field("visualizadorSkins", &UI_Usar::visualizadorSkins);
  c.field("boton_Usar", &UI_Usar::boton_Usar);
  c.field("boton_Usando", &UI_Usar::boton_Usando);
  c.operation("Boton_Usar", &UI_Usar::Boton_Usar);
  c.operation("Boton_Usando", &UI_Usar::Boton_Usando);
  c.operation("Desactivar_Botones", &UI_Usar::Desactivar_Botones);
  c.operation("Boton_Desactivar", &UI_Usar::Boton_Desactivar);
  c.operation("Click", &UI_Usar::Click);
});

// A value of 1 matches no case and leaves both buttons as they were.
void UI_Usar::Asigar_Estado(EstadoBoton estadoBoton) {
  switch (estadoBoton) {
    case EstadoBoton::Usar: Boton_Usar(); break;
    case EstadoBoton::Usando: Boton_Usando(); break;
    case EstadoBoton::Desactivar: Desactivar_Botones(); break;
  }
}

void UI_Usar::Boton_Usar() {
  Desactivar_Botones();
  if (boton_Usar) boton_Usar->setActive(true);
}

void UI_Usar::Boton_Usando() {
  Desactivar_Botones();
  if (boton_Usando) boton_Usando->setActive(true);
}

void UI_Usar::Desactivar_Botones() {
  if (boton_Usar) boton_Usar->setActive(false);
  if (boton_Usando) boton_Usando->setActive(false);
}

// The sound comes before the viewer test, so a press is heard even with no viewer set.
// Seleccionar_Skin_Globalmente returns nothing, so EsLaSeleccionada has to be asked after it.
void UI_Usar::Click(int estadoBoton) {
  Reproducir_Sonido();
  if (!visualizadorSkins) return;
  visualizadorSkins->Seleccionar_Skin_Globalmente();
  // "In use" only when the skin on show really is the selected one now: a locked skin left on show by
  // a fade that ignored a later tile selects nothing.
  if (static_cast<EstadoBoton>(estadoBoton) == EstadoBoton::Usar && visualizadorSkins->EsLaSeleccionada())
    Asigar_Estado(EstadoBoton::Usando);
}

void UI_Usar::Reproducir_Sonido() {
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.7f);
}
