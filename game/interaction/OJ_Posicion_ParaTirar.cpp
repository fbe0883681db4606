/*
 * Registers the throw spot by name, with no fields or operations.
 */
#include "game/interaction/OJ_Posicion_ParaTirar.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<OJ_Posicion_ParaTirar> registration("OJ_Posicion_ParaTirar");
