/*
 * Leaves the decision to the object in view, through its VisibleParaMano flag; with no view ray or
 * nothing in view the button is dark.
 */
#include "game/player/UI_Mano.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Vision.h"

static const engine::ComponentClass<UI_Mano> registration("UI_Mano", [](auto& c) {
  c.template base<UI_Boton>();
  c.field("vision", &UI_Mano::vision);
});

void UI_Mano::update() {
  const JG_Vision* v = vision.get();
  const IT_Interactivo* enVista = v ? v->ElementoEnVista() : nullptr;
  Encender(enVista && enVista->VisibleParaMano);
}
