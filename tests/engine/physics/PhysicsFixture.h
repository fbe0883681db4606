/*
 * Gives each physics test a world to build in and a log of what the engine reported. A test makes
 * colliders with box() or floor(), adds body() where something should move, attaches a
 * PhysicsRecorder to whatever should listen, and then advances with physicsSteps() before reading
 * the log.
 */
#pragma once
// Small scene builders and an event recorder shared by the physics tests.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

// Writes every physics callback it receives as "kind:otherName".
class PhysicsRecorder : public engine::Component {
 public:
  // In order of arrival, so front() and back() are the first and the latest event.
  std::vector<std::string> events;
  // Filled on enter only, so front() holds the details of the first contact; stays and exits leave
  // just their string.
  std::vector<engine::Collision> collisions;
  std::vector<engine::ControllerHit> controllerHits;
  void onTriggerEnter(engine::Collider& c) override { events.push_back("triggerEnter:" + c.object().name()); }
  void onTriggerStay(engine::Collider& c) override { events.push_back("triggerStay:" + c.object().name()); }
  void onTriggerExit(engine::Collider& c) override { events.push_back("triggerExit:" + c.object().name()); }
  void onCollisionEnter(const engine::Collision& c) override {
    events.push_back("collisionEnter:" + c.collider->object().name());
    collisions.push_back(c);
  }
  void onCollisionStay(const engine::Collision& c) override {
    events.push_back("collisionStay:" + c.collider->object().name());
  }
  void onCollisionExit(const engine::Collision& c) override {
    events.push_back("collisionExit:" + c.collider->object().name());
  }
  void onControllerColliderHit(const engine::ControllerHit& h) override { controllerHits.push_back(h); }

  // Compares whole strings, so both the kind and the name must match exactly.
  int count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

// The using lines make these members public, which lets free helpers such as triggerScene build
// scenes through a reference to the test.
class PhysicsTest : public EngineTest {
 public:
  using EngineTest::make;
  using EngineTest::step;
  using EngineTest::world;
  // Adds a collider but no body, so the object does not fall unless body() is called on it.
  engine::SceneObject& box(const std::string& name, const engine::Vec3& pos, const engine::Vec3& size,
                           engine::SceneObject* parent = nullptr) {
    auto& o = make(name, parent);
    o.transform().setPosition(pos);
    o.addComponent<engine::BoxCollider>().size = size;
    return o;
  }
  engine::SceneObject& floor(float topY = 0, float half = 20) {
    // The box is 1 thick and its centre lies half a unit below topY, which puts the upper face
    // exactly at topY. A half of 20 makes it 40 wide.
    auto& o = box("Floor", {0, topY - 0.5f, 0}, {2 * half, 1, 2 * half});
    o.setStatic(true);
    return o;
  }
  engine::RigidBody& body(engine::SceneObject& o, float mass = 1) {
    auto& b = o.addComponent<engine::RigidBody>();
    b.mass = mass;
    return b;
  }
  // One 50 Hz physics step per frame keeps step counts exact.
  void physicsSteps(int n) { step(n, 0.02); }
};
