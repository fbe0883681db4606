/*
 * Registers the marker by name, with no fields or operations.
 */
#include "game/core/Nombrar.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<Nombrar> registration("Nombrar");
