#pragma once
// Collider: the shape of a scene object for contacts, triggers and queries. A collider belongs to
// the nearest RigidBody up its hierarchy (its attached body) and moves with it; a collider with no
// body is static. Shapes follow the transform's lossy scale. Colliders take part in the physics
// world only while enabled on an active object.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace physics {
struct ColliderProxy;
class PhysicsSystem;
}  // namespace physics

// An axis-aligned box in world space.
struct Bounds {
  Vec3 min{0}, max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  bool contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
  bool intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger reports overlaps (onTriggerEnter/Stay/Exit) and never blocks or pushes anything.
  // It may be switched at run time; the change takes effect at the next physics step.
  bool isTrigger = false;

  RigidBody* attachedRigidbody() const;
  // World-space bounds of the shape as the physics world sees it (refreshed on demand).
  Bounds bounds() const;

  void onEnable() override;
  void onDisable() override;

  // ---- used by the physics system ----
  using ShapeKey = std::array<float, 8>;
  // The shape's own parameters in local units; a change rebuilds the shape.
  virtual ShapeKey shapeKey() const = 0;
  physics::ColliderProxy* proxy() const { return proxy_; }

 private:
  friend class physics::PhysicsSystem;
  physics::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
