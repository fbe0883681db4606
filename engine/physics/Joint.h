#pragma once
// Joint: ties the RigidBody of its own object to `connectedBody`, or to a fixed point in the world
// when there is none. Anchors are in each body's local frame; with autoConfigureConnectedAnchor the
// connected anchor is computed when the joint is built so that both anchors meet where they are.
// Changing a field or the connected body at run time rebuilds the joint at the next step.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace physics {
struct JointProxy;
class PhysicsSystem;
}  // namespace physics

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<RigidBody> connectedBody;
  Vec3 anchor{0, 0, 0};           // in this body's local frame
  Vec3 connectedAnchor{0, 0, 0};  // in the connected body's frame, or in world space without one
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;  // whether the two joined bodies collide with each other

  void setConnectedBody(RigidBody* body);

  void onEnable() override;
  void onDisable() override;

  physics::JointProxy* proxy() const { return proxy_; }
  // Parameters in a flat list; a change rebuilds the joint.
  virtual void describe(float out[16]) const;

 private:
  friend class physics::PhysicsSystem;
  physics::JointProxy* proxy_ = nullptr;
};

}  // namespace engine
