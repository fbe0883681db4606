// The motor: dead zone and touch run, crouching (grounded only, never into a low ceiling, undone at
// once by Cancel_Crouch), no gravity without control, sliding down steep ground and the landing sound.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

class MotorTest : public PlayerTest {
 protected:
  // Moves the player while the capsule holds his position (as a revival does).
  void lift(Player& p, Vec3 to) {
    // The capsule is off for the move, so the body is placed while its collider is out of play; it
    // must come back on, or the drop that follows would have nothing to land with.
    p.capsule->setEnabled(false);
    p.root->transform().setPosition(to);
    p.capsule->setEnabled(true);
  }
  // Matches the shared pointer, so another clip with the same content does not count. Null means
  // that no source on the object is playing it at this moment.
  engine::AudioSource* sourcePlaying(const engine::SceneObject& o, const std::shared_ptr<engine::AudioClip>& clip) {
    for (auto* s : o.getComponents<engine::AudioSource>())
      if (s->clip == clip && s->isPlaying()) return s;
    return nullptr;
  }
};

// A full stick is 6 m/s and half a stick 3. Run adds 1 to the stick: 0 + 1 gives 6, 1 + 1 gives
// 12.
struct StickCase {
  float forward;
  bool run;
  float speed;  // expected metres per second along +Z
};

class DeadZoneTest : public MotorTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(DeadZoneTest, StickValuesSnapAndRunAddsAWholeStick) {
  const StickCase c = GetParam();
  floor();
  Hud& h = hud();
  Player p = player();
  step(10);
  ASSERT_TRUE(p.motor->grounded);
  holdStick({0, c.forward});
  if (c.run) {
    // Finger 1, because finger 0 holds the stick.
    down(1, kBotonCorrer);
    step();
    ASSERT_TRUE(h.run->IsPressed());
  }
  // Half a second to reach full speed, so that z0 is taken in steady motion.
  step(30);
  const float z0 = p.position().z;
  seconds(1);  // 50 physics steps
  // The tolerance is tight enough to prove the snapping: an unsnapped 0.93 would cover 5.58 m and
  // 0.05 would cover 0.3 m.
  EXPECT_NEAR(p.position().z - z0, c.speed, 0.02f) << "stick " << c.forward << (c.run ? " with run" : "");
  EXPECT_NEAR(p.position().x, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Motor, DeadZoneTest,
                         ::testing::Values(StickCase{0.93f, false, 6}, StickCase{0.05f, false, 0},
                                           StickCase{0.5f, false, 3}, StickCase{-0.95f, false, -6},
                                           StickCase{0, true, 6}, StickCase{1, true, 12}));

TEST_F(MotorTest, CrouchAskedInTheAirWaitsForTheGround) {
  floor();
  Player p = player({0, 4, 0});
  step();
  p.motor->crouccch();
  // Twelve frames are 0.2 s, too short to fall from 4 m, so the request is still pending here.
  step(12);
  ASSERT_FALSE(p.motor->grounded);
  EXPECT_FLOAT_EQ(p.capsule->height, 2);
  seconds(2);
  ASSERT_TRUE(p.motor->grounded);
  EXPECT_NEAR(p.capsule->height, 1, 0.01f);
  // The centre drops by half of the lost height. The capsule's bottom stays put: 0 - 2/2 and -0.5
  // - 1/2 are both -1.
  EXPECT_NEAR(p.capsule->center.y, -0.5f, 0.01f);
  EXPECT_NEAR(p.position().y, kDePie, 0.02f) << "the feet stay on the floor";
}

TEST_F(MotorTest, ALowCeilingKeepsTheCrouchUntilCancelled) {
  floor();
  Player p = player();
  p.motor->crouccch();
  seconds(1.5);
  ASSERT_NEAR(p.capsule->height, 1, 0.01f);
  // Added once he is down: the crouched capsule ends at about 1.08 m and fits below, a standing
  // one would reach 2.08 m.
  engine::SceneObject& ceiling = solid("Techo", {0, 2, 0}, {4, 1, 4}, "Untagged");  // underside at 1.5 m
  step();
  EXPECT_FALSE(p.motor->CanStand());
  p.motor->crouch = false;
  seconds(1);
  EXPECT_NEAR(p.capsule->height, 1, 0.01f) << "no room to stand";

  // Any layer but the static one leaves room.
  ceiling.setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
  step();
  EXPECT_TRUE(p.motor->CanStand());
  ceiling.setLayer(engine::Layers::nameToLayer(ES_Tags::Estatico));
  step();

  // The ceiling is static again and no frame runs before the checks, so the call itself restores
  // the capsule, whether or not there is room.
  p.motor->Cancel_Crouch();
  EXPECT_FALSE(p.motor->crouch);
  EXPECT_FLOAT_EQ(p.capsule->height, 2);
  EXPECT_EQ(p.capsule->center, Vec3(0));
}

TEST_F(MotorTest, StandsUpOnceTheCeilingIsGone) {
  floor();
  Player p = player();
  p.motor->crouccch();
  seconds(1.5);
  engine::SceneObject& ceiling = solid("Techo", {0, 2, 0}, {4, 1, 4}, "Untagged");
  // The wish to stand is given once, under the ceiling. Nothing repeats it after the ceiling goes,
  // so the motor has to keep trying by itself.
  p.motor->crouch = false;
  seconds(0.5);
  ASSERT_NEAR(p.capsule->height, 1, 0.01f);
  world().destroy(ceiling);
  seconds(1.5);
  EXPECT_NEAR(p.capsule->height, 2, 0.01f);
  EXPECT_NEAR(p.capsule->center.y, 0, 0.01f);
}

TEST_F(MotorTest, WithoutControlTheBodyHangsAndKeepsItsGroundState) {
  floor();
  Player p = player({0, 5, 0});
  step();
  p.motor->canControl = false;
  seconds(1);
  EXPECT_FLOAT_EQ(p.position().y, 5) << "no gravity";
  EXPECT_FALSE(p.motor->grounded);

  p.motor->canControl = true;
  seconds(2);
  EXPECT_TRUE(p.motor->grounded);
  // The lock is now set on the ground. Together with the lock in the air this shows that both
  // values of grounded are held.
  p.motor->canControl = false;
  seconds(0.5);
  EXPECT_TRUE(p.motor->grounded) << "grounded keeps its last value";
}

struct SlopeCase {
  float degrees;
  float stickX;
  bool slides;
};

class SlopeTest : public MotorTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, SteepGroundSlidesDownWhateverTheInput) {
  const SlopeCase c = GetParam();
  floor();
  // A ramp tilted about X: its top faces +Z, so downhill is +Z.
  solid("Rampa", {0, 3, 0}, {10, 1, 16}, ES_Tags::Suelo, {c.degrees, 0, 0});
  hud();
  Player p = player({0, 8, 0});
  seconds(1.5);
  ASSERT_TRUE(p.motor->grounded);
  if (c.stickX != 0) holdStick({c.stickX, 0});
  // On the 50 degree ramp he is already sliding here, so the measured half second leaves out the
  // landing.
  const Vec3 before = p.position();
  seconds(0.5);
  const Vec3 moved = p.position() - before;
  EXPECT_EQ(p.motor->sliding, c.slides);
  if (c.slides) {
    EXPECT_GT(moved.z, 0.3f) << "down the slope";
    EXPECT_LT(moved.y, -0.3f);
    EXPECT_NEAR(moved.x, 0, 0.01f) << "input has no effect while sliding";
    // Along the slope at the slide speed (give or take the pull of one step of gravity).
    EXPECT_NEAR(glm::length(moved) / 0.5f, p.motor->slideSpeed, 0.4f);
  } else {
    EXPECT_NEAR(moved.z, 0, 0.05f);
    // Half a second at 6 m/s is 3 m across the slope for a full stick.
    EXPECT_NEAR(moved.x, 3 * c.stickX, 0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Motor, SlopeTest,
                         ::testing::Values(SlopeCase{50, 0, true}, SlopeCase{50, 1, true}, SlopeCase{30, 0, false},
                                           SlopeCase{30, 1, false}));

// The fall is measured from the last contact, 1.08 m below the standing body: a lift of 0.8 makes
// 1.88 m and stays silent, 1.2 makes 2.28 m and sounds.
struct DropCase {
  float lift;  // metres above standing height
  bool sound;
};

class LandingTest : public MotorTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LandingTest, TheLandingSoundNeedsMoreThanTwoMetresFromTheLastContact) {
  const DropCase c = GetParam();
  floor();
  Player p = player();
  p.steps->landSound = engine::AudioClip::synthesized("aterrizaje", 0.5);
  seconds(0.5);
  ASSERT_TRUE(p.motor->grounded);
  // Silence before the lift ties a sound heard later to this drop.
  ASSERT_EQ(sourcePlaying(*p.root, p.steps->landSound), nullptr);
  lift(p, {0, kDePie + c.lift, 0});
  bool heard = false;
  // Looks after each frame for up to 2 s. The clip lasts 0.5 s, so it cannot start and end between
  // two looks; a silent case runs through all 120 frames.
  for (int i = 0; i < 120 && !heard; ++i) {
    step();
    heard = sourcePlaying(*p.root, p.steps->landSound) != nullptr;
  }
  EXPECT_EQ(heard, c.sound) << "dropped from " << c.lift << " m above standing";
  EXPECT_TRUE(p.motor->grounded);
  EXPECT_EQ(p.motor->landTimer, 0);
  EXPECT_EQ(p.motor->SurfaceTag(), ES_Tags::Suelo);
}

// Standing, the body is 1.08 m from the contact under its feet: a drop counts from 0.92 m on.
INSTANTIATE_TEST_SUITE_P(Motor, LandingTest,
                         ::testing::Values(DropCase{0.5f, false}, DropCase{0.8f, false}, DropCase{1.2f, true},
                                           DropCase{3, true}));

}  // namespace
