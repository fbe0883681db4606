#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, CollidersBodiesAndJointsLoadFromASceneFile) {
  loadText(R"({ "objects": [
    { "name": "Floor", "static": true, "position": [0, -0.5, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1, 20] } } ] },
    { "id": "crate", "name": "Crate", "position": [0, 3, 0],
      "components": [
        { "type": "BoxCollider", "fields": { "center": [0, 0, 0], "size": [1, 1, 1] } },
        { "type": "RigidBody", "fields": { "mass": 3, "collisionDetection": "Continuous", "angularDrag": 0.1 } } ] },
    { "name": "Zone", "position": [5, 0, 0],
      "components": [ { "type": "SphereCollider", "fields": { "radius": 2, "isTrigger": true } } ] },
    { "name": "Post", "position": [-5, 1, 0],
      "components": [ { "type": "CapsuleCollider", "fields": { "radius": 0.3, "height": 2, "direction": "Y" } } ] },
    { "name": "Hook", "position": [0, 6, 0],
      "components": [ { "type": "RigidBody", "fields": { "isKinematic": true } },
                      { "type": "SpringJoint", "fields": { "spring": 5, "maxDistance": 10,
                                                           "connectedBody": {"ref": "crate"} } } ] }
  ] })");
  auto* crate = world().find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->getComponent<RigidBody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass, 3);
  EXPECT_EQ(rb->collisionDetection, CollisionDetection::Continuous);
  EXPECT_TRUE(world().find("Zone")->getComponent<SphereCollider>()->isTrigger);
  EXPECT_EQ(world().find("Hook")->getComponent<SpringJoint>()->connectedBody.get(), rb);
  physicsSteps(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({-5, 1, -3}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Post");
  EXPECT_NEAR(hit.distance, 2.7f, 0.01f);
}

TEST_F(PhysicsTest, ABrokenColliderFieldNamesTheField) {
  try {
    loadText(R"({ "objects": [ { "name": "Bad", "components": [
      { "type": "BoxCollider", "fields": { "size": [1, 1] } } ] } ] })");
    FAIL() << "a two-number size loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << e.what();
  }
}
