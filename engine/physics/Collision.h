#pragma once
// Collision: what onCollisionEnter/Stay/Exit receive. It describes the other side of a contact
// pair, seen from the component's object. Valid for the duration of the call.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vec3 point{0};         // world space
  Vec3 normal{0};        // world space, pointing from the other collider toward this one
  float separation = 0;  // negative while penetrating, metres
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  RigidBody* rigidbody = nullptr;      // the other collider's body, null when static
  std::vector<ContactPoint> contacts;  // empty for an exit
  Vec3 relativeVelocity{0};            // velocity of the other side relative to this one, before the step, m/s

  // The other side's object: its body's object when it has one, else the collider's own.
  SceneObject& gameObject() const;
  Transform& transform() const;
  const std::string& tag() const;  // the other collider's own object's tag
  bool compareTag(const std::string& t) const { return tag() == t; }
};

}  // namespace engine
