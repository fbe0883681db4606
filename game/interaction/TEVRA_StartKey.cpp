/*
 * Registers the start key as a kind of IT_Recogible and raises its hand prompt flag each time it
 * is enabled.
 */
#include "game/interaction/TEVRA_StartKey.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<TEVRA_StartKey> registration("TEVRA_StartKey",
                                                                 [](auto& c) { c.template base<IT_Recogible>(); });

void TEVRA_StartKey::onEnable() { VisibleParaMano = true; }
