/*
 * Adds to IT_Recogible only that enabling, including reactivation by Soltar, sets VisibleParaMano.
 */
#include "game/interaction/LeverControl_Item.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<LeverControl_Item> registration("LeverControl_Item",
                                                                    [](auto& c) { c.template base<IT_Recogible>(); });

void LeverControl_Item::onEnable() { VisibleParaMano = true; }
