#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

constexpr float kSkin = 0.08f;          // CharacterController::skinWidth default
constexpr float kStand = 1.0f + kSkin;  // object height of a 2 m capsule resting on y = 0

}  // namespace

class ControllerTest : public PhysicsTest {
 protected:
  CharacterController& player(const Vec3& at) {
    auto& o = make("Player");
    o.transform().setPosition(at);
    log_ = &o.addComponent<PhysicsRecorder>();
    return o.addComponent<CharacterController>();
  }
  // `n` moves of `each`, returning the flags of the last.
  int walk(CharacterController& cc, const Vec3& each, int n) {
    int flags = 0;
    for (int i = 0; i < n; ++i) flags = cc.move(each);
    return flags;
  }
  PhysicsRecorder* log_ = nullptr;
};

TEST_F(ControllerTest, RestsOnAFlatFloorAndWalks) {
  floor(0);
  auto& cc = player({0, 1.5f, 0});
  walk(cc, {0.05f, -0.1f, 0}, 30);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.collisionFlags(), kCollidedBelow);
  EXPECT_NEAR(cc.transform().position().y, kStand, 0.01f);
  EXPECT_NEAR(cc.transform().position().x, 1.5f, 0.01f);
  const Bounds b = cc.bounds();
  EXPECT_NEAR(b.min().y, kSkin, 0.01f);
  EXPECT_NEAR(b.max().y, 2 + kSkin, 0.01f);
  // In the air it is not grounded.
  cc.move({0, 2, 0});
  EXPECT_FALSE(cc.isGrounded());
}

TEST_F(ControllerTest, SlidesAlongAWallAndReportsTheHit) {
  floor(0);
  auto& wall = box("Wall", {2.5f, 1.5f, 0}, {1, 3, 40});
  wall.setTag("Pared");
  auto& cc = player({0, kStand, 0});
  const int flags = walk(cc, {0.1f, -0.05f, 0.1f}, 40);
  EXPECT_TRUE(flags & kCollidedSides);
  EXPECT_TRUE(flags & kCollidedBelow);
  EXPECT_NEAR(cc.transform().position().x, 2 - 0.5f - kSkin, 0.01f);
  EXPECT_GT(cc.transform().position().z, 3.5f);
  bool sawWall = false;
  for (const auto& h : log_->controllerHits)
    if (h.tag() == "Pared") {
      sawWall = true;
      EXPECT_NEAR(h.normal.x, -1, 0.01f);
      EXPECT_EQ(h.collider, wall.getComponent<Collider>());
      EXPECT_GT(h.moveDirection.x, 0.5f);
    }
  EXPECT_TRUE(sawWall);
}

TEST_F(ControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (const Case c : {Case{0.25f, true}, Case{0.3f, true}, Case{0.4f, false}}) {  // 0.3: exactly the offset
    floor(0);
    auto& ledge = box("Ledge", {3, c.stepHeight * 0.5f, 0}, {2, c.stepHeight, 4});
    auto& cc = player({0, kStand, 0});
    walk(cc, {0.05f, -0.1f, 0}, 60);
    const Vec3 p = cc.transform().position();
    if (c.climbs) {
      EXPECT_GT(p.x, 2.5f) << c.stepHeight;
      EXPECT_NEAR(p.y, kStand + c.stepHeight, 0.02f) << c.stepHeight;
    } else {
      // Held at the ledge's edge by the rounded bottom.
      EXPECT_GT(p.x, 2 - 0.5f - kSkin - 0.01f) << c.stepHeight;
      EXPECT_LT(p.x, 1.5f) << c.stepHeight;
      EXPECT_NEAR(p.y, kStand, 0.02f) << c.stepHeight;
    }
    EXPECT_TRUE(cc.isGrounded());
    for (auto* o : {&ledge, &cc.object(), world().find("Floor")}) world().destroy(*o);
    step();
  }
}

// A doorway lower than the capsule's top plus its step offset (2.2 m against 2.08 + 0.3): the raised
// move meets the lintel, the move without the step passes under it. A step past the doorway still climbs.
TEST_F(ControllerTest, WalksUnderALintelLowerThanItsTopPlusTheStep) {
  for (const float escalon : {0.0f, 0.2f}) {
    floor(0);
    std::vector<SceneObject*> piezas{&box("Lintel", {2.5f, 2.2f + 0.4f, 0}, {0.2f, 0.8f, 4}),
                                     &box("Left", {2.5f, 1.5f, -1.2f}, {0.2f, 3, 0.8f}),
                                     &box("Right", {2.5f, 1.5f, 1.2f}, {0.2f, 3, 0.8f})};
    if (escalon > 0) piezas.push_back(&box("Step", {6, escalon * 0.5f, 0}, {4, escalon, 4}));
    auto& cc = player({0, kStand, 0});
    walk(cc, {0.05f, -0.1f, 0}, 100);
    EXPECT_GT(cc.transform().position().x, 5.0f) << "through the doorway, step " << escalon;
    if (escalon > 0) {
      EXPECT_NEAR(cc.transform().position().y, kStand + escalon, 0.02f);
    }
    piezas.push_back(&cc.object());
    piezas.push_back(world().find("Floor"));
    for (auto* o : piezas) world().destroy(*o);
    step();
  }
}

TEST_F(ControllerTest, WalksSlopesUpToTheLimitOnly) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{44, true}, Case{45, true}, Case{46, false}}) {  // 45: exactly the limit
    floor(0);
    const float t = c.degrees * math::kDegToRad;
    auto& ramp =
        box("Ramp", {1 + 5 * std::cos(t) + 0.5f * std::sin(t), 5 * std::sin(t) - 0.5f * std::cos(t), 0}, {10, 1, 4});
    ramp.transform().setRotation(math::euler(0, 0, c.degrees));
    auto& cc = player({-1, kStand, 0});
    walk(cc, {0.05f, -0.1f, 0}, 100);
    const Vec3 p = cc.transform().position();
    if (c.climbs) {
      EXPECT_GT(p.x, 2.5f) << c.degrees;
      EXPECT_GT(p.y, kStand + 1.5f) << c.degrees;
    } else {
      EXPECT_LT(p.x, 1.0f) << c.degrees;
      EXPECT_LT(p.y, kStand + 0.35f) << c.degrees;
    }
    for (auto* o : {&ramp, &cc.object(), world().find("Floor")}) world().destroy(*o);
    step();
  }
}

TEST_F(ControllerTest, ZeroAndTinyMovesKeepItStandingWhereItIs) {
  floor(0);
  auto& cc = player({0, kStand, 0});
  walk(cc, {0, -0.1f, 0}, 3);
  ASSERT_TRUE(cc.isGrounded());
  struct Case {
    Vec3 motion;
    float x;  // where it stands afterwards
  };
  // Below minMoveDistance nothing moves and the flags stay; a 2 mm step is taken along the floor.
  const Case cases[] = {{{0, 0, 0}, 0},
                        {{0.0005f, 0, 0}, 0},
                        {{0, -0.0005f, 0}, 0},
                        {{0.002f, -0.0001f, 0}, 0.002f},
                        {{0, -0.0015f, 0}, 0.002f}};
  for (const Case& c : cases) {
    EXPECT_EQ(cc.move(c.motion), kCollidedBelow) << c.motion.x << " " << c.motion.y;
    EXPECT_NEAR(cc.transform().position().x, c.x, 1e-5f) << c.motion.x << " " << c.motion.y;
    EXPECT_NEAR(cc.transform().position().y, kStand, 2e-3f) << c.motion.x << " " << c.motion.y;
  }
}

// A doorway lower than the capsule plus its step offset: the step up would lift the capsule into the
// lintel, so the move goes on without it, as under any beam the standing capsule clears.
TEST_F(ControllerTest, WalksThroughADoorwayLowerThanItsHeadPlusTheStepOffset) {
  floor(0);
  box("Ceiling", {0, 3.1f, 0}, {20, 0.2f, 20});  // a room 3 m high
  box("Wall left", {2, 1.5f, -1.7f}, {0.2f, 3, 2});
  box("Wall right", {2, 1.5f, 1.7f}, {0.2f, 3, 2});
  box("Lintel", {2, 2.6f, 0}, {0.2f, 0.8f, 1.4f});  // underside at 2.2, a 1.4 m wide opening
  auto& cc = player({0, kStand, 0});
  ASSERT_GT(cc.stepOffset, 0.2f);
  walk(cc, {0.05f, -0.05f, 0}, 100);
  EXPECT_GT(cc.transform().position().x, 4) << "through the doorway";
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().position().y, kStand, 0.02f);
}

TEST_F(ControllerTest, CrouchKeepsTheBottomPlantedAndPassesUnderALowCeiling) {
  floor(0);
  box("Ceiling", {4, 2, 0}, {4, 1, 4});  // underside at 1.5
  auto& cc = player({0, kStand, 0});
  walk(cc, {0.05f, -0.05f, 0}, 30);
  EXPECT_NEAR(cc.transform().position().x, 2 - 0.5f - kSkin, 0.02f);  // standing: blocked by the beam
  const float bottom = cc.bounds().min().y;
  cc.height = 1;
  cc.center = {0, -0.5f, 0};
  EXPECT_NEAR(cc.bounds().min().y, bottom, 1e-4f);
  walk(cc, {0.05f, -0.05f, 0}, 40);
  EXPECT_GT(cc.transform().position().x, 3);
  EXPECT_TRUE(cc.isGrounded());
  // Head room test the way a crouching player asks it: a ray up from the capsule's centre.
  EXPECT_TRUE(Physics::raycast(cc.bounds().center, {0, 1, 0}, cc.height * 0.5f + 0.5f));
  walk(cc, {0.05f, -0.05f, 0}, 80);
  EXPECT_FALSE(Physics::raycast(cc.bounds().center, {0, 1, 0}, cc.height * 0.5f + 0.5f));
  cc.height = 2;
  cc.center = {0, 0, 0};
  cc.move({0, -0.05f, 0});
  EXPECT_NEAR(cc.transform().position().y, kStand, 0.02f);
}

TEST_F(ControllerTest, AnOverlapFromAResizeIsResolvedOnTheNextMove) {
  floor(0);
  box("Wall", {1.5f, 1.5f, 0}, {1, 3, 10});  // face at x = 1
  auto& cc = player({0.4f, kStand, 0});
  cc.move({0, -0.05f, 0});
  cc.radius = 0.8f;  // now reaches into the wall
  cc.move({0, -0.05f, 0});
  EXPECT_LE(cc.transform().position().x, 1 - 0.8f - kSkin + 0.01f);
  EXPECT_NEAR(cc.transform().position().y, kStand, 0.02f);
}

TEST_F(ControllerTest, OwnsItsPositionWhileEnabledAndTakesAWriteMadeWhileDisabled) {
  floor(0);
  auto& cc = player({0, kStand, 0});
  cc.move({0, -0.05f, 0});
  cc.transform().setPosition({10, kStand, 0});
  physicsSteps(1);
  EXPECT_NEAR(cc.transform().position().x, 0, 1e-4f);
  cc.setEnabled(false);
  cc.transform().setPosition({10, kStand, 0});
  cc.setEnabled(true);
  physicsSteps(1);
  cc.move({0, -0.05f, 0});
  EXPECT_NEAR(cc.transform().position().x, 10, 1e-4f);
  EXPECT_TRUE(cc.isGrounded());
}

TEST_F(ControllerTest, DoesNotPushBodiesAndIsSeenByRays) {
  floor(0);
  auto& crate = box("Crate", {2, 0.5f, 0}, {1, 1, 1});
  body(crate, 5);
  physicsSteps(20);
  const Vec3 before = crate.transform().position();
  auto& cc = player({0, kStand, 0});
  for (int i = 0; i < 30; ++i) {
    cc.move({0.05f, -0.05f, 0});
    physicsSteps(1);
  }
  EXPECT_NEAR(crate.transform().position().x, before.x, 0.02f);
  EXPECT_LT(cc.transform().position().x, 2 - 0.5f - 0.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({cc.transform().position().x, 1, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &cc);
  EXPECT_EQ(hit.object(), &cc.object());
}
