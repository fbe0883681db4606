/*
 * Lets a carried Crank_Item open the spot, with no animation or delay of its own.
 */
#include "game/puzzles/PUZZLE_CranlkPlacement.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/Crank_Item.h"

static const engine::ComponentClass<PUZZLE_CranlkPlacement> registration("PUZZLE_CranlkPlacement", [](auto& c) {
  c.template base<PuntoDeColocacion>();
});

bool PUZZLE_CranlkPlacement::Acepta(const IT_Cartera& cartera) const { return cartera.Contiene<Crank_Item>(); }

void PUZZLE_CranlkPlacement::Abrir() {
  // Keeps IEn from firing again on a spot already open.
  if (_abierto) return;
  IEn.invoke();
  Resuelto();
}
