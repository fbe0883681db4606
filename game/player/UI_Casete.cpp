/*
 * Polls the holder on each update, so picking up or dropping a tape needs no notice to the button.
 */
#include "game/player/UI_Casete.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_Casete.h"

static const engine::ComponentClass<UI_Casete> registration("UI_Casete", [](auto& c) { c.template base<UI_Boton>(); });

void UI_Casete::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera();
  Encender(cartera && cartera->Contiene<PZ_Casete>());
}
