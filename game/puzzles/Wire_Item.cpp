/*
 * Makes the wire visible to the hand whenever it is enabled; the rest comes from IT_Recogible.
 */
#include "game/puzzles/Wire_Item.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<Wire_Item> registration("Wire_Item",
                                                            [](auto& c) { c.template base<IT_Recogible>(); });

void Wire_Item::onEnable() { VisibleParaMano = true; }
