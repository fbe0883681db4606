/*
 * Runs small rigid-body scenes and compares positions and velocities with values worked out by
 * hand. The tests build their scenes from the PhysicsTest helpers, advance them with
 * physicsSteps() at 0.02 s a step, so 50 steps make a second, and read the outcome from both the
 * transform and the body. Those that loop over cases destroy their objects and call step() before
 * the next case, because the new objects may start in the same place. The last test runs one
 * scripted scene twice and expects equal results to the last bit.
 */
#include <cmath>
#include <string>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, DroppedBoxComesToRestOnTheFloor) {
  floor(0);
  auto& crate = box("Crate", {0, 3, 0}, {1, 0.5f, 1});
  auto& rb = body(crate);
  physicsSteps(200);
  // The box is 0.5 high, so its centre rests at 0.25.
  EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(crate.transform().position().x, 0, 1e-3f);
  EXPECT_LT(glm::length(rb.velocity()), 0.05f);
  EXPECT_NEAR(rb.position().y, crate.transform().position().y, 1e-5f);
}

// The root has a body but no collider of its own; only the child's box can stop it on the floor.
// The box is 1 high and centred on the root, so the root rests at 0.5 and the box's lower bound at
// 0.
TEST_F(PhysicsTest, ColliderOnAChildRidesOnTheParentBody) {
  floor(0);
  auto& root = make("Root");
  root.transform().setPosition({0, 2, 0});
  body(root);
  auto& part = box("Part", {0, 2, 0}, {1, 1, 1}, &root);
  physicsSteps(150);
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(part.getComponent<BoxCollider>()->attachedRigidbody(), root.getComponent<RigidBody>());
  const Bounds b = part.getComponent<BoxCollider>()->bounds();
  EXPECT_NEAR(b.min().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassOrNot) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, mass 2, push 10
  };
  // Force and Acceleration act over the step, Impulse and VelocityChange at once; Force and
  // Impulse are divided by the mass. The speeds are 0.1, 0.2, 5 and 10.
  const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                        {ForceMode::Acceleration, 10.0f * 0.02f},
                        {ForceMode::Impulse, 10.0f / 2},
                        {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    auto& o = box("Puck", {0, 10, 0}, {1, 1, 1});
    auto& rb = body(o, 2);
    rb.useGravity = false;
    rb.addForce({10, 0, 0}, c.mode);
    physicsSteps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    world().destroy(o);
    step();
  }
}

TEST_F(PhysicsTest, DragSlowsABodyAtItsRatePerSecond) {
  struct Case {
    float drag;
    float speedAfterOneSecond;  // of 10 m/s: 10 * e^-drag
  };
  for (const Case c : {Case{0, 10}, Case{1, 3.679f}, Case{3, 0.498f}}) {
    auto& o = box("Puck", {0, 10, 0}, {1, 1, 1});
    auto& rb = body(o);
    rb.useGravity = false;
    rb.drag = c.drag;
    rb.angularDrag = c.drag;
    rb.setVelocity({10, 0, 0});
    rb.setAngularVelocity({0, 10, 0});
    physicsSteps(50);
    // The tolerance is tight enough to tell true exponential decay from a plain factor per step:
    // with drag 1, 10 * 0.98^50 gives 3.642, which is 0.037 away from 3.679 and fails.
    EXPECT_NEAR(rb.velocity().x, c.speedAfterOneSecond, 0.02f) << c.drag;
    EXPECT_NEAR(rb.angularVelocity().y, c.speedAfterOneSecond, 0.02f) << c.drag;
    world().destroy(o);
    step();
  }
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
  auto& o = box("Slider", {0, 10, 0}, {1, 1, 1});
  auto& rb = body(o);
  rb.constraints = kFreezePositionY | kFreezeRotation;
  // The push acts 0.5 above the centre, so without the frozen rotation it would also tip the box.
  rb.addForceAtPosition({5, 0, 0}, {0, 10.5f, 0}, ForceMode::Impulse);
  physicsSteps(10);
  EXPECT_NEAR(o.transform().position().y, 10, 1e-4f);  // gravity is frozen out
  EXPECT_GT(o.transform().position().x, 0.5f);
  EXPECT_LT(math::angleBetween(o.transform().rotation(), Quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  floor(0);
  auto& pusher = box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
  auto& k = body(pusher);
  k.isKinematic = true;
  auto& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  body(crate);
  physicsSteps(5);
  for (int i = 0; i < 50; ++i) {
    // Moved by writing the transform, 0.04 per step or 2 m/s, for 2 units in all. At x = 0 the
    // pusher's face is at 0.5, which puts the crate's centre near 1; the check for 0.9 leaves room
    // for contact softness.
    pusher.transform().setPosition(pusher.transform().position() + Vec3(0.04f, 0, 0));
    physicsSteps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(k.position().x, 0, 1e-4f);
  EXPECT_GT(crate.transform().position().x, 0.9f);
}

TEST_F(PhysicsTest, TransformWriteTeleportsADynamicBody) {
  auto& o = box("Crate", {0, 10, 0}, {1, 1, 1});
  auto& rb = body(o);
  physicsSteps(10);
  // Kept from before the teleport: moving the body must not reset its velocity, so one step later
  // it has to be falling faster still.
  const float fallSpeed = rb.velocity().y;
  o.transform().setPosition({5, 20, 0});
  physicsSteps(1);
  EXPECT_NEAR(o.transform().position().x, 5, 1e-4f);
  EXPECT_GT(o.transform().position().y, 19.5f);
  EXPECT_LT(rb.velocity().y, fallSpeed);  // it kept falling
}

TEST_F(PhysicsTest, ABodyParentedUnderAMovingBodyStillMovesOnItsOwn) {
  // Writing the parent's pose carries the child's transform along; the child's own body decides,
  // falling or asleep on the floor.
  for (const bool resting : {false, true}) {
    if (resting) floor(0);
    auto& crate = box("Crate", {3, resting ? 0.5f : 10.0f, 0}, {1, 1, 1});
    auto& crateBody = body(crate);
    // 150 steps give the crate time to fall asleep on the floor; a single step leaves the other
    // one falling.
    physicsSteps(resting ? 150 : 1);
    const Vec3 start = crate.transform().position();
    auto& cart = box("Cart", {0, 10, 0}, {1, 1, 1});
    auto& cartBody = body(cart);
    cartBody.useGravity = false;
    cartBody.setVelocity({0, 0, 1});
    crate.transform().setParent(&cart.transform());
    // At 1 m/s for 3 s the cart travels 3 units along z. A crate that wrongly followed its parent
    // would show the same shift in z. Its height is not compared, since one of the two crates is
    // falling.
    physicsSteps(150);
    EXPECT_NEAR(cart.transform().position().z, 3, 0.01f);
    EXPECT_EQ(crateBody.isSleeping(), resting);
    EXPECT_NEAR(crate.transform().position().x, start.x, 0.01f) << resting;
    EXPECT_NEAR(crate.transform().position().z, start.z, 0.01f) << resting;
    EXPECT_NEAR(crateBody.position().z, crate.transform().position().z, 1e-4f) << resting;
    world().destroy(cart);
    if (auto* ground = world().find("Floor")) world().destroy(*ground);
    step();
  }
}

TEST_F(PhysicsTest, DisablingABodyLetsGoOfEveryColliderOnIt) {
  // Triggers and solid parts on children, and a mesh collider left without triangles.
  auto& root = make("Root");
  root.transform().setPosition({0, 5, 0});
  auto& rb = body(root);
  rb.useGravity = false;
  // The sensors stand at z = 0, 2 and 4 and the solid part at -3, so each ray below meets exactly
  // one of them.
  for (int i = 0; i < 3; ++i)
    box("Sensor" + std::to_string(i), {0, 5, 2.0f * i}, {1, 1, 1}, &root).getComponent<BoxCollider>()->isTrigger = true;
  box("Part", {0, 5, -3}, {1, 1, 1}, &root);
  make("Empty", &root).addComponent<MeshCollider>();
  physicsSteps(2);
  rb.setEnabled(false);
  physicsSteps(2);
  for (float z : {0.0f, 2.0f, 4.0f, -3.0f}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({5, 5, z}, {-1, 0, 0}, hit)) << z;
    // With the body disabled a hit names no rigidbody, and object() falls back to the collider's
    // own object instead of the root.
    EXPECT_EQ(hit.rigidbody, nullptr) << z;
    EXPECT_EQ(hit.object(), &hit.collider->object()) << z;
  }
  // Enabling the body again must take the colliders back, which the ray at the second sensor
  // confirms.
  rb.setEnabled(true);
  physicsSteps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({5, 5, 2}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.rigidbody, &rb);
  rb.setEnabled(false);
  world().destroy(root);  // every collider leaves after its body: nothing may still point at it
  step();
  EXPECT_FALSE(Physics::raycast({5, 5, 2}, {-1, 0, 0}));
}

TEST_F(PhysicsTest, BodiesFallAsleepAndWakeOnAForce) {
  floor(0);
  auto& o = box("Crate", {0, 0.6f, 0}, {1, 1, 1});
  auto& rb = body(o);
  physicsSteps(250);
  EXPECT_TRUE(rb.isSleeping());
  rb.addForce({0, 5, 0}, ForceMode::VelocityChange);
  // Checked before any step: the force itself wakes the body.
  EXPECT_FALSE(rb.isSleeping());
  physicsSteps(5);
  // 5 m/s over 0.1 s lifts the crate by at most 0.5 from its rest height of 0.5; gravity takes a
  // part of that.
  EXPECT_GT(o.transform().position().y, 0.8f);
}

namespace {

// A little scene with stacked and thrown boxes; returns every body's final position.
std::vector<Vec3> scriptedRun() {
  // testing::Test leaves TestBody pure virtual, so it needs a body before the fixture can be
  // created by hand. GoogleTest does not call SetUp or TearDown on such an object; construction
  // and destruction alone must prepare and clear the world.
  struct Run : PhysicsTest {
    void TestBody() override {}
  };
  Run run;
  run.floor(0);
  std::vector<SceneObject*> crates;
  for (int i = 0; i < 12; ++i) {
    // Unit boxes 1.1 apart in height start with gaps of 0.1, and the small shifts in x and z make
    // the stack topple unevenly. Crate 4 starts at (0.3, 5, 0) with mass 2.
    auto& c = run.box("Crate" + std::to_string(i), {0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)}, {1, 1, 1});
    auto& rb = run.body(c, 1 + i % 3);
    if (i % 4 == 0) rb.setAngularVelocity({0, 1, 2});
    crates.push_back(&c);
  }
  run.physicsSteps(150);
  std::vector<Vec3> out;
  // Positions are copied out as values because the crates are gone once `run` is destroyed on
  // return.
  for (auto* c : crates) out.push_back(c->transform().position());
  return out;
}

}  // namespace

TEST(PhysicsDeterminism, TwoIdenticalRunsEndIdentically) {
  const auto a = scriptedRun();
  const auto b = scriptedRun();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Exact equality on purpose: a tolerance would hide small differences, such as state left over
    // from the first run.
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
    EXPECT_EQ(a[i].z, b[i].z) << i;
  }
}
