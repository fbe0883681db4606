/*
 * Asks the world what a ray, sphere, box or capsule meets and checks the answers against distances
 * worked out from the box sizes. Most tests query straight after building the scene, without a
 * step; the one that moves colliders steps first. Rays mostly start at the origin and run along
 * +Z, so an object's place on z decides which is hit first.
 */
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {
const Vec3 kForward{0, 0, 1};
}

TEST_F(PhysicsTest, RaycastTakesTheFirstHitWithPointNormalAndDistance) {
  box("Near", {0, 0, 5}, {2, 2, 2});
  box("Far", {0, 0, 10}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.object()->name(), "Near");
  // Near is 2 deep and centred on z = 5, so its front face is at 4 and its normal points back at
  // the ray.
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The limit of 3.5 ends the ray half a unit before that face.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, kForward, 3.5f));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(PhysicsTest, RaycastHonoursLayerMaskAndTriggerChoice) {
  auto& zone = box("Zone", {0, 0, 3}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->isTrigger = true;
  auto& wall = box("Wall", {0, 0, 6}, {2, 2, 2});
  wall.setLayer(4);
  box("Back", {0, 0, 9}, {2, 2, 2});
  struct Case {
    int mask;
    QueryTriggers triggers;
    const char* expected;
  };
  // Zone, Wall and Back stand in a row, and each case removes some of them. Ignoring triggers
  // drops Zone, and ~(1 << 4) also drops Wall, which leaves Back. No object is on layer 7, so the
  // last case expects a miss, marked by a null name.
  const Case cases[] = {
      {Physics::kAllLayers, QueryTriggers::Collide, "Zone"},
      {Physics::kAllLayers, QueryTriggers::Ignore, "Wall"},
      {~(1 << 4), QueryTriggers::Ignore, "Back"},
      {1 << 4, QueryTriggers::Collide, "Wall"},
      {1 << 7, QueryTriggers::Collide, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Physics::raycast({0, 0, 0}, kForward, hit, 100, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(found) << c.mask;
    } else {
      // Stops the test on a miss, because hit.collider is used next.
      ASSERT_TRUE(found) << c.expected;
      EXPECT_EQ(hit.collider->object().name(), c.expected);
    }
  }
}

TEST_F(PhysicsTest, QueriesStartingInsideAColliderDoNotReportIt) {
  box("Around", {0, 0, 0}, {2, 2, 2});
  auto& cap = make("Capsule");
  cap.transform().setPosition({0, 0, 0.2f});
  cap.addComponent<CapsuleCollider>();
  box("Ahead", {0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider->object().name(), "Ahead");
  const auto all = Physics::raycastAll(Ray{{0, 0, 0}, kForward});
  // Only Ahead is left: the box and the capsule around the origin are not reported even where the
  // ray leaves them.
  ASSERT_EQ(all.size(), 1u);
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.2f, kForward, hit));
  EXPECT_EQ(hit.collider->object().name(), "Ahead");
  // The distance is how far the sphere's centre travels: the face is at 4 and the radius is 0.2,
  // so it stops at 3.8.
  EXPECT_NEAR(hit.distance, 3.8f, 0.02f);
}

TEST_F(PhysicsTest, HitObjectIsTheBodyOwnerForAColliderOnAChild) {
  auto& root = make("Cart");
  root.transform().setPosition({0, 0, 5});
  auto& rb = body(root);
  rb.isKinematic = true;
  box("Wheel", {0, 0, 5}, {1, 1, 1}, &root);
  auto& loose = box("Loose", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider->object().name(), "Wheel");
  EXPECT_EQ(hit.rigidbody, &rb);
  // The collider stays the one that was struck, while object() moves up to the owner of the body.
  EXPECT_EQ(hit.object(), &root);
  // Starts beyond the wheel, which ends at z = 5.5. Loose has no body, so object() falls back to
  // the collider's own object.
  ASSERT_TRUE(Physics::raycast({0, 0, 8}, kForward, hit));
  EXPECT_EQ(hit.object(), &loose);
}

TEST_F(PhysicsTest, AllResultsAreSortedByDistance) {
  // Created out of order on purpose, so that results in order of creation would fail.
  box("C", {0, 0, 9}, {1, 1, 1});
  box("A", {0, 0, 3}, {1, 1, 1});
  box("B", {0, 0, 6}, {1, 1, 1});
  std::vector<std::string> names;
  for (const auto& h : Physics::raycastAll(Ray{{0, 0, 0}, kForward}, 20)) names.push_back(h.collider->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  names.clear();
  // The boxes end at x = 0.5, so a thin ray at 0.6 would miss them, but a radius of 0.3 reaches in
  // to 0.3. The limit of 7 leaves out C, whose face is at 8.5.
  for (const auto& h : Physics::sphereCastAll(Ray{{0.6f, 0, 0}, kForward}, 0.3f, 7))
    names.push_back(h.collider->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PhysicsTest, LinecastOverlapAndCapsuleChecks) {
  box("Block", {0, 0, 5}, {2, 2, 2});
  auto& ball = make("Ball");
  ball.transform().setPosition({5, 0, 0});
  ball.addComponent<SphereCollider>().radius = 1;
  EXPECT_TRUE(Physics::linecast({0, 0, 0}, {0, 0, 10}));
  EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 3.9f}));
  // Block's nearest edge is about 2.12 away, and the ball's surface about 3.54 - 1 = 2.54, so a
  // radius of 2.6 just takes in both.
  const auto near = Physics::overlapSphere({2.5f, 0, 2.5f}, 2.6f);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0]->object().name(), "Block");
  EXPECT_TRUE(Physics::overlapSphere({2.5f, 0, 2.5f}, 0.5f).empty());
  // The second argument holds half sizes: the box reaches from z = 0.9 to 2.1 and so touches the
  // ball, which ends at z = 1. As full sizes it would begin at 1.2 and miss.
  EXPECT_EQ(Physics::overlapBox({5, 0, 1.5f}, {0.2f, 0.2f, 0.6f}).size(), 1u);
  // The end at z = 3 plus the radius of 1.1 reaches 4.1, just past the block's face at 4.
  EXPECT_TRUE(Physics::checkCapsule({0, 0, 2}, {0, 0, 3}, 1.1f));
  EXPECT_FALSE(Physics::checkCapsule({0, 0, 0}, {0, 2, 0}, 0.5f));
  EXPECT_TRUE(Physics::overlapSphere({5, 0, 0}, 0.1f, 1 << 3).empty());  // wrong layer
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  auto& a = box("A", {0, 0, 3}, {1, 1, 1});
  auto& b = box("B", {0, 0, 6}, {1, 1, 1});
  RaycastHit hit;
  // No step runs anywhere in this test, so switching a collider or an object on or off must count
  // for the very next query.
  a.getComponent<BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider->object().name(), "B");
  b.setActive(false);
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, kForward));
  a.getComponent<BoxCollider>()->setEnabled(true);
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, kForward));
}

TEST_F(PhysicsTest, MovedColliderIsFoundAtItsNewPlaceAfterAStep) {
  // A static collider, and a trigger and a solid part moved on their own below a body that stays.
  enum class Kind { Static, TriggerOnStillBody, PartOfStillBody };
  for (Kind kind : {Kind::Static, Kind::TriggerOnStillBody, Kind::PartOfStillBody}) {
    auto& cart = make("Cart");
    if (kind != Kind::Static) body(cart).isKinematic = true;
    auto& door = box("Door", {0, 0, 3}, {2, 2, 0.2f}, kind == Kind::Static ? nullptr : &cart);
    door.getComponent<BoxCollider>()->isTrigger = kind == Kind::TriggerOnStillBody;
    physicsSteps(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, kForward)) << static_cast<int>(kind);
    door.transform().setPosition({10, 0, 3});
    // The move is looked up only after a step, which is what carries the new transform over to the
    // collider. The door then spans x from 9 to 11, clear of the first ray.
    physicsSteps(1);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, kForward)) << static_cast<int>(kind);
    EXPECT_TRUE(Physics::raycast({10, 0, 0}, kForward)) << static_cast<int>(kind);
    world().destroy(cart);
    // In two of the cases the door is a child of the cart. Both are marked before the step, while
    // both pointers are still good.
    world().destroy(door);
    step();
  }
}
