/*
 * Loads scenes from JSON text and checks both outcomes. A good file must give components with the
 * written field values, resolved references and objects that behave in the simulation. A bad field
 * must stop the load with a ContentError that names the component and the field, and leave nothing
 * in the world.
 */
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
  // find() goes by name, "Crate", whereas the reference in the file uses the id, "crate".
  auto* crate = world().find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->getComponent<RigidBody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass, 3);
  EXPECT_EQ(rb->collisionDetection, CollisionDetection::Continuous);
  EXPECT_TRUE(world().find("Zone")->getComponent<SphereCollider>()->isTrigger);
  // The file refers to an object, but the field holds a body: loading has to pick the RigidBody on
  // that object.
  EXPECT_EQ(world().find("Hook")->getComponent<SpringJoint>()->connectedBody.get(), rb);
  // The crate falls from 3 and rests with its centre at 0.5. That is 5.5 below the hook, within
  // the spring's maxDistance of 10, so the spring does not hold it up.
  physicsSteps(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({-5, 1, -3}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->object().name(), "Post");
  // The ray starts 3 in front of the post's axis, and the radius of 0.3 leaves 2.7.
  EXPECT_NEAR(hit.distance, 2.7f, 0.01f);
}

// Values that would put bodies or the player at NaN, or through the floor, never reach the world.
TEST_F(PhysicsTest, ABrokenColliderFieldNamesTheField) {
  // Each message is the part that must appear in the error text, not the whole of it. The value
  // 1e308 fits a double but not a float, so it has to be refused before it is narrowed to
  // infinity.
  const struct {
    const char* component;
    const char* fields;
    const char* message;
  } cases[] = {
      {"BoxCollider", R"({"size": [1, 1]})", "field \"size\": expected an array of 3 numbers"},
      {"BoxCollider", R"({"size": [1, 0, 1]})", "field \"size\": must be more than 0, found 0"},
      {"SphereCollider", R"({"radius": 1e308})", "field \"radius\": the number 1e+308 is out of range"},
      {"SphereCollider", R"({"radius": -1})", "field \"radius\": must be 0 or more, found -1"},
      {"CharacterController", R"({"stepOffset": 1e308})", "field \"stepOffset\": the number 1e+308 is out of range"},
      {"CharacterController", R"({"slopeLimit": 200})", "field \"slopeLimit\": must be from 0 to 180, found 200"},
      {"RigidBody", R"({"mass": 0})", "field \"mass\": must be more than 0, found 0"},
      {"CapsuleCollider", R"({"direction": 3})", "field \"direction\": the number 3 is out of range (0 to 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      loadText(std::string(R"({ "objects": [ { "name": "Bad", "components": [ { "type": ")") + c.component +
               R"(", "fields": )" + c.fields + "} ] } ] }");
      // Reached only when the load did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("component ") + c.component), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Checked once after all the cases, so an object left behind by any failed load shows up here.
  EXPECT_TRUE(world().roots().empty());
}
