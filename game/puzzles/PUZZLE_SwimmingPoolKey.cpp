/*
 * Registers a carryable item that adds one thing to its base: enabling it sets VisibleParaMano.
 */
#include "game/puzzles/PUZZLE_SwimmingPoolKey.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PUZZLE_SwimmingPoolKey> registration("PUZZLE_SwimmingPoolKey", [](auto& c) {
  c.template base<IT_Recogible>();
});

void PUZZLE_SwimmingPoolKey::onEnable() { VisibleParaMano = true; }
