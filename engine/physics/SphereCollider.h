#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale uses its largest axis for the radius.
class SphereCollider : public Collider {
 public:
  Vec3 center{0, 0, 0};
  float radius = 0.5f;

  ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius, 0, 0, 0, 0}; }
};

}  // namespace engine
