// The touch controls: stick and look pad under two fingers at once, the knob's circle, its return,
// the generic button's states, paused frames, and the quick turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

using TouchTest = PlayerTest;

// Finger 0 drives the stick and finger 1 the pad; each control has to follow its own finger while
// the other one moves.
TEST_F(TouchTest, StickAndLookPadWorkUnderTwoFingersAtOnce) {
  floor();
  Hud& h = hud();
  Player p = player();
  step(5);
  down(0, kCentroStick);
  down(1, {640, 360});
  step();
  EXPECT_TRUE(h.stick->IsPressed());
  EXPECT_TRUE(h.pad->IsPressed());
  const Vec3 start = p.position();
  for (int i = 1; i <= 60; ++i) {
    // 65 pixels is the stick's full radius, hence an inputZ of 1 below.
    move(0, kCentroStick + Vec2(0, 65));
    move(1, {640 + 4.0f * static_cast<float>(i), 360});
    step();
    // The look input is the movement of one frame, not the distance since the press: it stays at 4
    // while the finger travels 240 pixels.
    ASSERT_FLOAT_EQ(h.pad->LookInput().x, i == 1 ? 4 : 4) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(p.motor->inputZ, 1);
  // A second at 6 m/s would be 6 m in a straight line. He starts from rest and turns as he walks,
  // so the distance from the start is shorter.
  EXPECT_GT(glm::distance(p.position(), start), 4) << "walked";
  EXPECT_GT(p.root->transform().eulerAngles().y, 30) << "and turned";
  up(0);
  up(1);
  step();
  EXPECT_FALSE(h.stick->IsPressed());
  EXPECT_FALSE(h.pad->IsPressed());
  step();
  EXPECT_EQ(h.pad->LookInput(), Vec2(0)) << "the frame after the drag ends";
}

// Coordinates are the finger's offset divided by the 65 pixel radius, cut to length 1 with the
// direction kept: 32.5 gives 0.5, and (300, 300) gives 0.7071 on both axes. (-39, 52) is exactly
// 65 long and lands on the rim.
struct KnobCase {
  Vec2 finger;  // pixels from the stick's centre
  Vec2 coordinates;
};

class KnobTest : public PlayerTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobTest, TheKnobStaysInsideItsCircle) {
  const KnobCase c = GetParam();
  Hud& h = hud();
  step();
  down(0, kCentroStick);
  step();
  move(0, kCentroStick + c.finger);
  step();
  EXPECT_NEAR(h.stick->Coordinates().x, c.coordinates.x, 1e-4f);
  EXPECT_NEAR(h.stick->Coordinates().y, c.coordinates.y, 1e-4f);
  EXPECT_LE(glm::length(h.stick->stick->anchoredPosition()), h.stick->dragRadius + 1e-3f);
  // The stick's vertical axis becomes Z, forward on the ground, and Y stays 0.
  EXPECT_EQ(h.stick->MoveInput(), Vec3(h.stick->Coordinates().x, 0, h.stick->Coordinates().y));
}

INSTANTIATE_TEST_SUITE_P(Stick, KnobTest,
                         ::testing::Values(KnobCase{{32.5f, 0}, {0.5f, 0}}, KnobCase{{0, -65}, {0, -1}},
                                           KnobCase{{200, 0}, {1, 0}}, KnobCase{{300, 300}, {0.70710678f, 0.70710678f}},
                                           KnobCase{{-39, 52}, {-0.6f, 0.8f}}));

TEST_F(TouchTest, AReleasedKnobReturnsWithinAFewStepsAndAResetLeavesThePress) {
  Hud& h = hud();
  step();
  down(0, kCentroStick);
  step();
  move(0, kCentroStick + Vec2(0, 100));
  step();
  h.stick->ReseteaarJoystick();
  EXPECT_EQ(h.stick->Coordinates(), Vec2(0));
  EXPECT_TRUE(h.stick->IsPressed()) << "until the finger lifts";
  // The press survived the reset, so the next move is read from the centre again: 50 / 65 is about
  // 0.77.
  move(0, kCentroStick + Vec2(50, 0));
  step();
  EXPECT_GT(h.stick->Coordinates().x, 0.7f);
  up(0);
  step();
  EXPECT_FALSE(h.stick->IsPressed());
  step(5);  // four physics steps
  // Exactly zero, not merely close: a remainder would keep feeding the motor.
  EXPECT_EQ(h.stick->Coordinates(), Vec2(0));
}

TEST_F(TouchTest, TheButtonHoldsTogglesPulsesAndReadsTheDrag) {
  Hud& h = hud();
  FP_Button& b = *h.run;
  step();
  // Finger 3 presses here; the button follows whichever finger came down on it, not a fixed
  // number.
  down(3, kBotonCorrer);
  step();
  EXPECT_TRUE(b.IsPressed());
  EXPECT_TRUE(b.Toggle());
  EXPECT_TRUE(b.OnPress());
  EXPECT_EQ(b.MoveInput(), Vec2(0)) << "the press itself moves nothing";
  // OnPress and OnRelease each hold for a single frame, so a further frame without a touch event
  // must clear them.
  step();
  EXPECT_FALSE(b.OnPress());
  move(3, kBotonCorrer + Vec2(15, 5));
  step();
  EXPECT_EQ(b.MoveInput(), Vec2(15, 5));
  // The finger rests away from where it went down. The drag reads zero because it is measured from
  // the previous frame, not from the press.
  step();
  EXPECT_EQ(b.MoveInput(), Vec2(0));
  up(3);
  step();
  EXPECT_FALSE(b.IsPressed());
  EXPECT_TRUE(b.OnRelease());
  step();
  EXPECT_FALSE(b.OnRelease());
  down(3, kBotonCorrer);
  step();
  EXPECT_FALSE(b.Toggle()) << "every press flips it";
}

TEST_F(TouchTest, APausedFrameTurnsNothingAndLeavesNoNaN) {
  floor();
  Hud& h = hud();
  Player p = player();
  step(5);
  const engine::Quat before = p.root->transform().rotation();
  // With the scale at 0 the frame time is 0, and smoothing that divides by it would produce NaN.
  engine::Time::setTimeScale(0);
  down(1, {640, 360});
  down(2, kBotonCorrer);
  step();
  for (int i = 1; i <= 10; ++i) {
    move(1, {640 + 10.0f * static_cast<float>(i), 360});
    move(2, kBotonCorrer + Vec2(static_cast<float>(i), 0));
    step();
  }
  // Both inputs are read while time still stands: they are pixels per frame, so the pause leaves
  // them at 10 and 1.
  const Vec2 look = h.pad->LookInput();
  const Vec2 shot = h.run->MoveInput();
  engine::Time::setTimeScale(1);
  EXPECT_TRUE(std::isfinite(look.x) && std::isfinite(shot.x));
  EXPECT_FLOAT_EQ(look.x, 10);
  EXPECT_FLOAT_EQ(shot.x, 1);
  EXPECT_EQ(p.root->transform().rotation(), before) << "no frame time, no smoothing step";
  up(1);
  up(2);
  // Ten running frames after the pause, since a NaN stored in the smoothing would reach the
  // rotation only now.
  step(10);
  const engine::Quat after = p.root->transform().rotation();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z) && std::isfinite(after.w));
}

// The pause panel hides the look pad and then stops time; a finger may be moving on the pad then.
class PauseMidDragTest : public PlayerTest, public ::testing::WithParamInterface<bool> {};

// Runs with the pad hidden before the pause and with it left in place; the view must hold in both
// cases.
TEST_P(PauseMidDragTest, TheViewStandsStillThroughThePause) {
  const bool hidePad = GetParam();
  floor();
  Hud& h = hud();
  Player p = player();
  step(5);
  Vec2 at{640, 360};
  down(1, at);
  step();
  for (int i = 0; i < 10; ++i) {
    at.x += 10;
    move(1, at);
    step();
  }
  if (hidePad) {
    h.pad->object().setActive(false);
    step();
    EXPECT_EQ(h.pad->LookInput(), Vec2(0)) << "a hidden pad reads as released";
    EXPECT_FALSE(h.pad->IsPressed());
  }
  seconds(0.3);  // the panel waits this long before it stops time
  engine::Time::setTimeScale(0);
  // The reference is taken after one paused frame, so the last running frame cannot blur the
  // comparison.
  step();
  const engine::Quat paused = p.root->transform().rotation();
  // The pitch is kept apart from the root's rotation, so it needs its own check.
  const float pitch = p.look->rotationY;
  for (int i = 0; i < 30; ++i) {
    at.x += 10;
    move(1, at);
    step();
  }
  engine::Time::setTimeScale(1);
  EXPECT_EQ(p.root->transform().rotation(), paused);
  EXPECT_EQ(p.look->rotationY, pitch);
}

INSTANTIATE_TEST_SUITE_P(Pause, PauseMidDragTest, ::testing::Bool());

// The drone and the claw machine hide the stick, the pause hides the look pad: often under a finger.
TEST_F(TouchTest, ControlsHiddenUnderAFingerLetGoOfIt) {
  floor();
  Hud& h = hud();
  Player p = player();
  step(5);
  holdStick({0, 1});
  down(3, kBotonCorrer);
  step(10);
  ASSERT_TRUE(h.stick->IsPressed());
  ASSERT_TRUE(h.run->IsPressed());
  h.stick->object().setActive(false);
  h.run->object().setActive(false);
  step();
  EXPECT_FALSE(h.stick->IsPressed());
  EXPECT_FALSE(h.run->IsPressed());
  EXPECT_EQ(h.stick->Coordinates(), Vec2(0)) << "the knob is back although no physics step reaches it";
  seconds(0.3);  // the motor's input settles
  const Vec3 stopped = p.position();
  for (int i = 0; i < 30; ++i) {
    // Alternating between 65 and 60 pixels makes every frame a real move; a resting finger would
    // prove less.
    move(0, kCentroStick + Vec2(0, i % 2 ? 60.0f : 65.0f));
    step();
  }
  EXPECT_LT(glm::distance(p.position(), stopped), 0.01f) << "nobody walks by himself";

  // Shown again under the same finger, the stick waits for a new press.
  h.stick->object().setActive(true);
  h.run->object().setActive(true);
  // This would read 40 / 65, about 0.62, if the stick took the old finger back.
  move(0, kCentroStick + Vec2(40, 0));
  step(3);
  EXPECT_FALSE(h.stick->IsPressed());
  EXPECT_EQ(h.stick->Coordinates(), Vec2(0));
  up(0);
  up(3);
  step();
  holdStick({1, 0});
  EXPECT_GT(h.stick->Coordinates().x, 0.9f) << "a new press works";
}

TEST_F(TouchTest, TheLookPadShownAgainUnderAMovingFingerDoesNotJumpTheView) {
  floor();
  Hud& h = hud();
  Player p = player();
  step(5);
  Vec2 at{640, 360};
  down(1, at);
  step();
  for (int i = 0; i < 5; ++i) {
    at.x += 10;
    move(1, at);
    step();
  }
  h.pad->object().setActive(false);
  step();
  for (int i = 0; i < 10; ++i) {
    at.x += 30;
    move(1, at);
    step();
  }
  seconds(0.5);  // what the smoothing still held goes out
  const engine::Quat hidden = p.root->transform().rotation();
  h.pad->object().setActive(true);
  step();
  // A small move after the pad returns. Measured from the last position seen before hiding, it
  // would count as 305 pixels.
  at.x += 5;
  move(1, at);
  step(20);
  EXPECT_EQ(h.pad->LookInput(), Vec2(0));
  EXPECT_LT(engine::math::angleBetween(hidden, p.root->transform().rotation()), 1e-3f)
      << "the 300 pixels moved while hidden never reach the view";
  up(1);
  step();
}

// The second key may be null for a turn with one key. Q and E together must still make one half
// turn and not cancel out.
struct TurnCase {
  const char* keys[2];
};

class FastTurnTest : public PlayerTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(FastTurnTest, AQuickTurnStopsAtExactlyHalfATurn) {
  floor();
  Player p = player();
  // Starting at 30 puts the end at 210, away from the wrap at 0 and 360.
  p.root->transform().setEulerAngles({0, 30, 0});
  step(3);
  const engine::Quat start = p.root->transform().rotation();
  for (const char* k : GetParam().keys)
    if (k) key(k, true);
  step();
  EXPECT_TRUE(FP_FastTurn::turn);
  for (const char* k : GetParam().keys)
    if (k) key(k, false);
  // 550 degrees per second: a third of a second, and a frame to notice the end.
  step(20);
  EXPECT_FALSE(FP_FastTurn::turn);
  // A frame turns 550 / 60, about 9.17 degrees: 19 frames give 174.2 and a 20th would give 183.3,
  // so the last step has to be cut to land on 180.
  EXPECT_NEAR(engine::math::angleBetween(start, p.root->transform().rotation()), 180, 1e-3f);
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 210, 1e-3f);
  EXPECT_NEAR(p.root->transform().eulerAngles().x, 0, 1e-3f);
  step(30);
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 210, 1e-3f) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(Turn, FastTurnTest,
                         ::testing::Values(TurnCase{{"Q", nullptr}}, TurnCase{{"E", nullptr}}, TurnCase{{"Q", "E"}}));

}  // namespace
