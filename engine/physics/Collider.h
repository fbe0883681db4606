#pragma once
// Collider: the shape of a scene object for contacts, triggers and queries. A collider belongs to
// the nearest RigidBody up its hierarchy (its attached body) and moves with it; a collider with no
// body is static. Shapes follow the transform's lossy scale. Colliders take part in the physics
// world only while enabled on an active object.
#include <array>
#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace physics {
struct ColliderProxy;
class PhysicsSystem;
}  // namespace physics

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
