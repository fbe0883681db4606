/*
 * Registers RectMask by name alone, since it has no fields.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {
const ComponentClass<RectMask> registration("RectMask");
}  // namespace
}  // namespace engine
