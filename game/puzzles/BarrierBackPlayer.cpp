/*
 * Registers the empty marker component under its class name.
 */
#include "game/puzzles/BarrierBackPlayer.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<BarrierBackPlayer> registration("BarrierBackPlayer");
