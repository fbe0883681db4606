/*
 * Lets a carried LeverControl_Item open the spot; what the lever then does is left to the
 * listeners of IEn.
 */
#include "game/puzzles/PUZZLE_LeverControlPlacement.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/LeverControl_Item.h"

static const engine::ComponentClass<PUZZLE_LeverControlPlacement> registration("PUZZLE_LeverControlPlacement",
                                                                               [](auto& c) {
                                                                                 c.template base<PuntoDeColocacion>();
                                                                               });

// Looks only at what the player carries; using the handle up is governed by Consume.
bool PUZZLE_LeverControlPlacement::Acepta(const IT_Cartera& cartera) const {
  return cartera.Contiene<LeverControl_Item>();
}

void PUZZLE_LeverControlPlacement::Abrir() {
  // An opened spot ignores further calls, so IEn's listeners are not run again.
  if (_abierto) return;
  IEn.invoke();
  Resuelto();
}
