/*
 * Differs from IT_Recogible only in setting VisibleParaMano on enabling, also when Soltar
 * reactivates it.
 */
#include "game/interaction/MorvessaBook_Item.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<MorvessaBook_Item> registration("MorvessaBook_Item",
                                                                    [](auto& c) { c.template base<IT_Recogible>(); });

void MorvessaBook_Item::onEnable() { VisibleParaMano = true; }
