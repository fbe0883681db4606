/*
 * Registers the battery as a pick-up and offers its hand button whenever it is enabled.
 */
#include "game/puzzles/PZ_Bateria.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_Bateria> registration("PZ_Bateria",
                                                             [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_Bateria::onEnable() { VisibleParaMano = true; }
