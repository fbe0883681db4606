/*
 * Switches between two sections by turning one scene object on, the other off and recolouring both
 * tabs' graphics. A tap, the registered operation and the optional default at start all end in the
 * same call. It keeps no record of the open section: the active flags and colours are the whole
 * state.
 */
#include "game/menus/UI_Boton_Dentro_Tienda.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"

static const engine::ComponentClass<UI_Boton_Dentro_Tienda> registration("UI_Boton_Dentro_Tienda", [](auto& c) {
  c.field("estaSeccion", &UI_Boton_Dentro_Tienda::estaSeccion);
  c.field("otraSeccion", &UI_Boton_Dentro_Tienda::otraSeccion);
  c.field("seleccionadoPorDefecto", &UI_Boton_Dentro_Tienda::seleccionadoPorDefecto);
  c.field("coloresBotonEstaSeccion", &UI_Boton_Dentro_Tienda::coloresBotonEstaSeccion);
  c.field("coloresBotonOtraSeccion", &UI_Boton_Dentro_Tienda::coloresBotonOtraSeccion);
  c.field("colorDeseleccionado", &UI_Boton_Dentro_Tienda::colorDeseleccionado);
  c.field("seleccionar_1", &UI_Boton_Dentro_Tienda::seleccionar_1);
  c.operation("Seleccionar", &UI_Boton_Dentro_Tienda::Seleccionar);
});

// The default goes through the full selection, so it plays the sound as well.
void UI_Boton_Dentro_Tienda::start() {
  if (seleccionadoPorDefecto) Seleccionar();
}

void UI_Boton_Dentro_Tienda::Seleccionar() {
  if (seleccionar_1) seleccionar_1->play();
  if (estaSeccion) estaSeccion->setActive(true);
  if (otraSeccion) otraSeccion->setActive(false);
  for (const auto& g : coloresBotonEstaSeccion)
    if (g) g->color = {1, 1, 1, 1};
  for (const auto& g : coloresBotonOtraSeccion)
    if (g) g->color = colorDeseleccionado;
}
