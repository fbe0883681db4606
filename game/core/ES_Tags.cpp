/*
 * Registers the component by name alone; it has no fields or operations.
 */
#include "game/core/ES_Tags.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<ES_Tags> registration("ES_Tags");
