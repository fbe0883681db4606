/*
 * Raises the prompt in onEnable, so a crank switched off and on again offers it anew.
 */
#include "game/puzzles/Crank_Item.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<Crank_Item> registration("Crank_Item",
                                                             [](auto& c) { c.template base<IT_Recogible>(); });

void Crank_Item::onEnable() { VisibleParaMano = true; }
