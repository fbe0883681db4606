/*
 * Combines the holder's contents with the Llamo flag of the linked phone. The flag is read through
 * celular, so an unset link keeps the button dark.
 */
#include "game/player/UI_Celular.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_1_Celular.h"

static const engine::ComponentClass<UI_Celular> registration("UI_Celular", [](auto& c) {
  c.template base<UI_Boton>();
  c.field("celular", &UI_Celular::celular);
});

void UI_Celular::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera();
  const PZ_1_Celular* telefono = celular.get();
  Encender(cartera && cartera->Contiene<PZ_1_Celular>() && telefono && !telefono->Llamo);
}
