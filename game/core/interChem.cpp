/*
 * Registers the component by name and exposes its flag and event to scenes.
 */
#include "game/core/interChem.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<interChem> registration("interChem", [](auto& c) {
  c.field("isInRange", &interChem::isInRange);
  c.field("InteractAction", &interChem::InteractAction);
});
