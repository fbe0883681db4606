#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
const RegisterEnum<NavObstacle::Shape> shapeNames({"Box", "Capsule"});
const ComponentClass<NavObstacle> registration("NavObstacle", [](auto& c) {
  c.field("shape", &NavObstacle::shape);
  c.field("center", &NavObstacle::center);
  c.field("size", &NavObstacle::size, Range::above(0));
  c.field("radius", &NavObstacle::radius, Range::atLeast(0));
  c.field("height", &NavObstacle::height, Range::atLeast(0));
});
}  // namespace

void NavObstacle::onEnable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->addObstacle(*this);
}

void NavObstacle::onDisable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->removeObstacle(*this);
}

}  // namespace engine
