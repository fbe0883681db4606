#pragma once
// RigidBody: makes its object (with every collider below it that has no nearer body) move under
// physics. Dynamic bodies write their pose back to the transform after each world step; kinematic
// bodies follow their transform (or movePosition/moveRotation) and push dynamic bodies on the way.
// A pose written to the transform of a dynamic body teleports it, keeping its velocity.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics {
struct BodyProxy;
class PhysicsSystem;
}  // namespace physics

enum class ForceMode {
  Force,           // newtons, applied over the step: mass-dependent
  Impulse,         // newton-seconds, at once: mass-dependent
  VelocityChange,  // metres per second, at once: mass-independent
  Acceleration,    // metres per second squared, over the step: mass-independent
};

enum class CollisionDetection { Discrete, Continuous };

// Axes frozen by the solver, one bit each; combine with |.
enum RigidBodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // Tunables, read at every step.
  float mass = 1;             // kilograms
  float drag = 0;             // linear damping, 1/s
  float angularDrag = 0.05f;  // angular damping, 1/s
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;  // RigidBodyConstraints bits
  CollisionDetection collisionDetection = CollisionDetection::Discrete;

  Vec3 velocity() const;  // metres per second
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& w);

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // The body's pose in the physics world (as of the last step or write).
  Vec3 position() const;
  Quat rotation() const;
  // Writes the pose at once (a teleport), transform included.
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  // Kinematic bodies travel to the target during the next step (pushing what is in the way);
  // dynamic bodies are placed there.
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);

  // World-space velocity of the body at a world point.
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  void onEnable() override;
  void onDisable() override;

  physics::BodyProxy* proxy() const { return proxy_; }

 private:
  friend class physics::PhysicsSystem;
  physics::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
