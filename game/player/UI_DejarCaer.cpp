/*
 * Polls the holder on each update and accepts any item, so it needs no item type; without a holder
 * the button is dark.
 */
#include "game/player/UI_DejarCaer.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Cartera.h"

static const engine::ComponentClass<UI_DejarCaer> registration("UI_DejarCaer",
                                                               [](auto& c) { c.template base<UI_Boton>(); });

void UI_DejarCaer::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera();
  Encender(cartera && cartera->ContieneAlgo());
}
