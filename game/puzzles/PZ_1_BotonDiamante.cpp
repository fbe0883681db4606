/*
 * Registers the diamond as a carryable item of its own class and sets VisibleParaMano whenever it
 * is enabled.
 */
#include "game/puzzles/PZ_1_BotonDiamante.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_1_BotonDiamante> registration("PZ_1_BotonDiamante",
                                                                     [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_1_BotonDiamante::onEnable() { VisibleParaMano = true; }
