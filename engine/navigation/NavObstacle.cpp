/*
 * Registers the obstacle component, works out the world-space shape it carves, and enters or
 * leaves the Navigation subsystem's list as it is enabled and disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>
#include <cmath>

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

// Computed afresh from the transform on each call, so the caller can compare it with the shape it
// last carved.
NavObstacle::Carving NavObstacle::carving() const {
  const Transform& t = transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  const Quat rotation = t.rotation();
  const Vec3 centre = t.transformPoint(center);
  Carving c;
  c.box = shape == Shape::Box;
  if (c.box) {
    c.center = centre;
    c.half = glm::abs(size) * scale * 0.5f;
    const Vec3 up = rotation * Vec3(0, 1, 0);
    // Tilted by less than one degree counts as upright. An upside-down box has a negative up.y and
    // takes the other branch.
    if (up.y > std::cos(math::kDegToRad)) {
      const Vec3 f = rotation * Vec3(0, 0, 1);
      c.yaw = std::atan2(f.x, f.z) * math::kRadToDeg;
    } else {
      // Tilted: the upright box around it.
      const glm::mat3 m = glm::mat3_cast(rotation);
      // Sums the absolute box axes weighted by the half extents: half (2, 0.5, 1) rolled 90
      // degrees about Z gives (0.5, 2, 1). Yaw stays 0.
      c.half = glm::abs(m[0]) * c.half.x + glm::abs(m[1]) * c.half.y + glm::abs(m[2]) * c.half.z;
    }
  } else {
    const float r = std::abs(radius) * std::max(scale.x, scale.z);
    // Never shorter than its two round ends: radius 0.5 and height 0.6 at scale 1 give a height of
    // 1.
    const float h = std::max(std::abs(height) * scale.y, 2 * r);
    c.center = centre - Vec3(0, 0.5f * h, 0);
    c.half = {r, h, 0};
  }
  return c;
}

void NavObstacle::onEnable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->addObstacle(*this);
}

void NavObstacle::onDisable() {
  if (Navigation* nav = world().subsystem<Navigation>()) nav->removeObstacle(*this);
}

}  // namespace engine
