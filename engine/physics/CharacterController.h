#pragma once
// CharacterController: an upright capsule moved by move(motion) with collide-and-slide. It climbs
// ledges up to `stepOffset`, walks slopes up to `slopeLimit` and keeps `skinWidth` away from what
// it touches. It never pushes bodies by itself; hits are reported through onControllerColliderHit
// on the components of its own object during move(). Others' rays and triggers see it as a
// kinematic capsule.
//
// While enabled the controller owns its object's position: writes from outside are overridden at
// the next move or physics step. A position written while it is disabled is taken on enable.
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

class RigidBody;
class SceneObject;

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

struct ControllerHit {
  class CharacterController* controller = nullptr;
  Collider* collider = nullptr;    // what was hit
  RigidBody* rigidbody = nullptr;  // its body, null when static
  Vec3 point{0};                   // world space
  Vec3 normal{0};                  // world space, the surface normal at the hit
  Vec3 moveDirection{0};           // unit direction of the move part that hit
  float moveLength = 0;            // length travelled by that part, metres

  SceneObject& gameObject() const;  // the hit collider's object (its body's object when it has one)
  const std::string& tag() const;   // the hit collider's object's tag
};

class CharacterController : public Collider {
 public:
  CharacterController();
  ~CharacterController() override;

  float height = 2.0f;  // full capsule height, caps included
  float radius = 0.5f;
  Vec3 center{0, 0, 0};            // local offset of the capsule's centre from the object position
  float slopeLimit = 45;           // degrees: steeper ground is climbed like a wall
  float stepOffset = 0.3f;         // metres: ledges up to this height are stepped onto
  float skinWidth = 0.08f;         // metres kept between the capsule and what it touches
  float minMoveDistance = 0.001f;  // moves shorter than this are skipped

  // Moves by `motion` (world space, metres) and returns the sides that touched something.
  int move(const Vec3& motion);
  // Horizontal speed is taken as given; gravity is not applied. Returns grounded.
  bool simpleMove(const Vec3& speed);

  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  Vec3 velocity() const { return velocity_; }  // of the last move, metres per second

  ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius, height, 0, 0, 0}; }

  void onEnable() override;
  void onDisable() override;

  // Keeps the object where the controller is (called by the physics system).
  void enforcePosition();

 private:
  friend class physics::PhysicsSystem;
  int flags_ = kCollidedNone;
  Vec3 velocity_{0};
  Vec3 position_{0};  // authoritative object position while enabled
  std::uint64_t writtenVersion_ = 0;
};

}  // namespace engine
