/*
 * Shows or hides the settings panel and plays a menu sound with it, seleccionar_1 on opening and
 * seleccionar_2 on closing.
 */
#include "game/menus/UI_Boton_Ajustes.h"

#include "engine/scene/Registry.h"
#include "game/core/SD_SonidosMenu.h"

static const engine::ComponentClass<UI_Boton_Ajustes> registration("UI_Boton_Ajustes", [](auto& c) {
  c.field("ajustes", &UI_Boton_Ajustes::ajustes);
  c.operation("Abrir_Ajustes", &UI_Boton_Ajustes::Abrir_Ajustes);
  c.operation("Cerrar_Ajustes", &UI_Boton_Ajustes::Cerrar_Ajustes);
});

void UI_Boton_Ajustes::Abrir_Ajustes() {
  if (ajustes) ajustes->setActive(true);
  // The sound goes through the shared SD_SonidosMenu instance; when there is none the panel still
  // opens, without a sound.
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_1, 0.6f);
}

void UI_Boton_Ajustes::Cerrar_Ajustes() {
  if (ajustes) ajustes->setActive(false);
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.8f);
}
