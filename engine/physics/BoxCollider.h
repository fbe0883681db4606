#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units, before scale) centred at `center` in the object's local frame.
class BoxCollider : public Collider {
 public:
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  ShapeKey shapeKey() const override { return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0}; }
};

}  // namespace engine
