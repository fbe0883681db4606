/*
 * Registers Shadow as a component and binds its three fields to the names scene data uses.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/Registry.h"

namespace engine {
namespace {
const ComponentClass<Shadow> registration("Shadow", [](auto& c) {
  c.field("effectColor", &Shadow::effectColor);
  c.field("effectDistance", &Shadow::effectDistance);
  c.field("useGraphicAlpha", &Shadow::useGraphicAlpha);
});
}  // namespace
}  // namespace engine
