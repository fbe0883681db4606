#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis; `height` is the full length including both caps (never less than
// twice the radius).
class CapsuleCollider : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2.0f;
  Direction direction = Direction::Y;

  ShapeKey shapeKey() const override {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0, 0};
  }
};

}  // namespace engine
