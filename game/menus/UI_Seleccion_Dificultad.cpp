/*
 * Keeps one difficulty chosen by redoing the whole set on each valid choice: the loop returns the
 * buttons to normal size and hides the descriptions, then the chosen one is enlarged and raised.
 * Three parallel lists share the difficulty as their index, and the button list alone sets the
 * valid range. The play button reads the resulting number.
 */
#include "game/menus/UI_Seleccion_Dificultad.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/core/SD_SonidosMenu.h"

static const engine::ComponentClass<UI_Seleccion_Dificultad> registration("UI_Seleccion_Dificultad", [](auto& c) {
  c.field("botones", &UI_Seleccion_Dificultad::botones);
  c.field("sombraBotones", &UI_Seleccion_Dificultad::sombraBotones);
  c.field("dificultades_Informacion", &UI_Seleccion_Dificultad::dificultades_Informacion);
  c.field("dificultad", &UI_Seleccion_Dificultad::dificultad);
  c.field("colorSeleccionado", &UI_Seleccion_Dificultad::colorSeleccionado);
  c.field("colorDeseleccionado", &UI_Seleccion_Dificultad::colorDeseleccionado);
  c.operation("Dificultad_Seleccionada", &UI_Seleccion_Dificultad::Dificultad_Seleccionada);
});

// The preselection takes the same path as a press, sound included. It needs at least four buttons,
// since index 3 is refused with fewer.
void UI_Seleccion_Dificultad::start() { Dificultad_Seleccionada(kPreseleccion); }

void UI_Seleccion_Dificultad::Dificultad_Seleccionada(int elegida) {
  // A value with no button of its own would leave no button chosen: the choice stays as it was.
  if (elegida < 0 || elegida >= static_cast<int>(botones.size())) {
    engine::log::warning("UI_Seleccion_Dificultad: no button for difficulty " + std::to_string(elegida));
    return;
  }
  dificultad = elegida;
  for (std::size_t i = 0; i < botones.size(); ++i) {
    const bool esta = static_cast<int>(i) == elegida;
    if (engine::Image* boton = botones[i].get()) {
      boton->color = esta ? colorSeleccionado : colorDeseleccionado;
      boton->transform().setLocalScale(engine::Vec3(1));
    }
    // The shadow and description lists may be shorter than the button list or hold empty entries;
    // those are skipped.
    if (i < sombraBotones.size() && sombraBotones[i]) sombraBotones[i]->setEnabled(esta);
    if (i < dificultades_Informacion.size() && dificultades_Informacion[i]) dificultades_Informacion[i]->setActive(false);
  }
  if (engine::Image* boton = botones[elegida].get()) {
    boton->transform().setLocalScale(engine::Vec3(kEscalaElegido));
    // This changes the order among siblings, not the place in `botones`, so the index keeps
    // meaning the same difficulty.
    boton->transform().setAsLastSibling();
  }
  if (static_cast<std::size_t>(elegida) < dificultades_Informacion.size() && dificultades_Informacion[elegida])
    dificultades_Informacion[elegida]->setActive(true);
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_1, 0.8f);
}
