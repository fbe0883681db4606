/*
 * Checks how device events become the answers of the Input queries. Tests queue events with
 * pushEvent, run step() and then read keys, axes, mouse, touches and text; the order matters, as a
 * step takes in the queue and moves on from the frame before. Down, up, delta and text values
 * describe a single frame, while held keys and touches carry over. Touches also drive a simulated
 * mouse, whose state is kept apart from the device's own.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
 protected:
  void push(const InputEvent& e) { Input::pushEvent(e); }
  void key(Key k, bool down) { push(InputEvent::keyEvent(k, down)); }
};

// Held is no substitute for the edges: on the frame of a press both held and down are true, on
// that of a release only up is.
struct KeyFrame {
  bool held, down, up;
};

void expectKey(const char* name, KeyFrame want, int frame) {
  EXPECT_EQ(Input::getKey(name), want.held) << "held, frame " << frame;
  EXPECT_EQ(Input::getKeyDown(name), want.down) << "down, frame " << frame;
  EXPECT_EQ(Input::getKeyUp(name), want.up) << "up, frame " << frame;
}

TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
  key(Key::W, true);
  step();
  expectKey("W", {true, true, false}, 1);
  step();
  expectKey("W", {true, false, false}, 2);
  key(Key::W, false);
  step();
  expectKey("W", {false, false, true}, 3);
  step();
  expectKey("W", {false, false, false}, 4);
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowsBothEdges) {
  // One change of a key is shown per frame and the rest wait: press, release and press come out on
  // frames 1, 2 and 3, so a fast tap is not lost.
  key(Key::Space, true);
  key(Key::Space, false);
  key(Key::Space, true);
  step();
  expectKey("Space", {true, true, false}, 1);
  step();
  expectKey("Space", {false, false, true}, 2);
  step();
  expectKey("Space", {true, true, false}, 3);
}

TEST_F(InputTest, KeyRepeatIsNotANewPress) {
  key(Key::E, true);
  step();
  // The key is already held, so a second down event without a release makes no new down edge.
  key(Key::E, true);
  step();
  expectKey("E", {true, false, false}, 2);
}

TEST_F(InputTest, KeyNamesIgnoreCaseAndUnknownNamesReportOnce) {
  key(Key::Escape, true);
  key(Key::Digit1, true);
  step();
  EXPECT_TRUE(Input::getKey("escape"));
  EXPECT_TRUE(Input::getKeyDown("1"));
  // Names have to match in full, so Esc is unknown; the two queries for it log one error together.
  EXPECT_FALSE(Input::getKey("Esc"));
  EXPECT_FALSE(Input::getKeyDown("Esc"));
  EXPECT_EQ(log::count(LogLevel::Error), 1u);
}

TEST_F(InputTest, MovementAxes) {
  struct Case {
    std::vector<Key> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel to 0, and two keys for the same direction still give -1 and not -2.
  const Case cases[] = {
      {{Key::D}, 1, 0},          {{Key::A}, -1, 0},          {{Key::Right}, 1, 0},
      {{Key::A, Key::D}, 0, 0},  {{Key::W, Key::Left}, -1, 1}, {{Key::S, Key::Down}, 0, -1},
  };
  for (const Case& c : cases) {
    for (Key k : c.held) key(k, true);
    step();
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), c.vertical);
    for (Key k : c.held) key(k, false);
    step(30);  // let the smoothed axes settle back to 0
  }
}

TEST_F(InputTest, SmoothedAxisRisesFallsAndSnapsOnReversal) {
  key(Key::D, true);
  step(10);  // 3 units per second for 10/60 s
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-4f);
  step(10);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  key(Key::D, false);
  // The axis falls at the same 3 units a second: 5 frames take 0.25 off 1.
  step(5);
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.75f, 1e-4f);
  key(Key::A, true);
  step();  // reversing starts from the centre
  // One frame from 0 gives -3/60 = -0.05. Going on from 0.75 would give 0.7.
  EXPECT_NEAR(Input::getAxis("Horizontal"), -0.05f, 1e-4f);
}

TEST_F(InputTest, MouseAxesFollowThePixelsMovedThisFrame) {
  // Sets a known position, so the next move is a delta of (12, -3).
  push(InputEvent::mouseMove({100, 100}));
  step();
  push(InputEvent::mouseMove({112, 97}));
  push(InputEvent::mouseDelta({3, 0}));  // captured motion adds to the delta, not to the position
  step();
  EXPECT_EQ(Input::mousePosition(), Vec2(112, 97));
  EXPECT_EQ(Input::mouseDelta(), Vec2(15, -3));
  // These axes are a tenth of the pixels moved, 15 to 1.5, and unlike the key axes they drop to 0
  // at once when the motion stops.
  EXPECT_NEAR(Input::getAxis("Mouse X"), 1.5f, 1e-5f);
  EXPECT_NEAR(Input::getAxisRaw("Mouse Y"), -0.3f, 1e-5f);
  step();
  EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, AFingerDraggedOverTheScreenIsNoMouseLook) {
  push(InputEvent::touchDown(2, {100, 100}));
  step();
  push(InputEvent::touchMove(2, {160, 130}));
  step();
  EXPECT_EQ(Input::mouseDelta(), Vec2(60, 30)) << "the simulated mouse still follows the finger";
  EXPECT_EQ(Input::getAxisRaw("Mouse X"), 0.0f);
  EXPECT_EQ(Input::getAxis("Mouse Y"), 0.0f);
}

struct DeviceCase {
  const char* name;
  InputEvent event;
  InputDevice device;
};

TEST_F(InputTest, TheLastDeviceFollowsWhatWasUsedLast) {
  // The rows build on each other and must stay in order. Finger 4 goes down at (10, 10), so its
  // later move to the same point is no motion and leaves the device as it was. The key release and
  // the finger lift do not change the device either.
  const DeviceCase cases[] = {
      {"finger down", InputEvent::touchDown(1, {10, 10}), InputDevice::Touch},
      {"key down", InputEvent::keyEvent(Key::W, true), InputDevice::KeyboardMouse},
      {"finger moved", InputEvent::touchMove(1, {20, 10}), InputDevice::Touch},
      {"key up", InputEvent::keyEvent(Key::W, false), InputDevice::Touch},  // a release follows a press
      {"captured mouse motion", InputEvent::mouseDelta({3, 0}), InputDevice::KeyboardMouse},
      {"finger lifted", InputEvent::touchUp(1), InputDevice::KeyboardMouse},
      {"finger down again", InputEvent::touchDown(4, {10, 10}), InputDevice::Touch},
      {"pointer moved", InputEvent::mouseMove({5, 5}), InputDevice::KeyboardMouse},
      {"pointer still", InputEvent::touchMove(4, {10, 10}), InputDevice::KeyboardMouse},
      {"mouse button", InputEvent::mouseButton(1, true), InputDevice::KeyboardMouse},
  };
  EXPECT_EQ(Input::lastDevice(), InputDevice::None) << "before any input";
  for (const DeviceCase& c : cases) {
    push(c.event);
    step();
    EXPECT_EQ(Input::lastDevice(), c.device) << c.name;
  }
}

TEST_F(InputTest, TheCaptureIsAFlagOfTheWorldsInput) {
  EXPECT_FALSE(Input::mouseCaptured());
  Input::setMouseCaptured(true);
  EXPECT_TRUE(Input::mouseCaptured());
  push(InputEvent::mouseButton(0, true));
  push(InputEvent::touchDown(1, {1, 1}));
  step();
  EXPECT_TRUE(Input::getPhysicalMouseButtonDown(0));
  push(InputEvent::mouseButton(0, false));
  step();
  EXPECT_FALSE(Input::getPhysicalMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0)) << "the finger still holds the simulated button";
  EXPECT_FALSE(Input::getPhysicalMouseButtonDown(0));
  // Creating a World makes the static Input queries answer for it, so the capture set above no
  // longer shows.
  engine::World fresh;
  EXPECT_FALSE(Input::mouseCaptured()) << "a new World starts with the mouse free";
}

TEST_F(InputTest, MouseButtons) {
  push(InputEvent::mouseButton(1, true));
  step();
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  EXPECT_TRUE(Input::getMouseButton(1));
  EXPECT_FALSE(Input::getMouseButton(0));
  push(InputEvent::mouseButton(1, false));
  step();
  EXPECT_TRUE(Input::getMouseButtonUp(1));
  EXPECT_FALSE(Input::getMouseButton(1));
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
  push(InputEvent::touchDown(7, {10, 20}));
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(0).fingerId, 7);
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  push(InputEvent::touchMove(7, {15, 20}));
  push(InputEvent::touchMove(7, {18, 24}));
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  // Both moves of the frame are summed from the last frame's position: (18, 24) - (10, 20).
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(8, 4));
  EXPECT_EQ(Input::getTouch(0).position, Vec2(18, 24));
  push(InputEvent::touchUp(7));
  step();
  // A lifted touch stays listed for one frame so that its Ended phase can be read.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameKeepsItsLiftForTheNextFrame) {
  push(InputEvent::touchDown(1, {50, 50}));
  push(InputEvent::touchUp(1));
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TouchesDriveTheMouseQueriesButNotTheDeviceMouse) {
  push(InputEvent::touchDown(3, {200, 100}));
  step();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(200, 100));
  // The finger shows only in the simulated button, not in the state of the device.
  EXPECT_FALSE(Input::instance()->mouseDevice().held[0]);
  push(InputEvent::touchDown(4, {300, 100}));
  push(InputEvent::touchMove(3, {210, 100}));
  step();
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(210, 100));  // the first finger leads
  push(InputEvent::touchUp(3));
  step();
  EXPECT_TRUE(Input::getMouseButton(0)) << "another finger is still down";
  push(InputEvent::touchUp(4));
  step();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getMouseButton(0));

  Input::setSimulateMouseWithTouches(false);
  push(InputEvent::touchDown(5, {1, 1}));
  step();
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  push(InputEvent::typed("ab"));
  push(InputEvent::typed("c"));
  step();
  // Text events of one frame are joined in the order they came.
  EXPECT_EQ(Input::inputString(), "abc");
  step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, BackendPollFeedsTheSameFrame) {
  int polls = 0;
  // The poll runs inside step() before the queue is taken in, so a key pushed on the second poll
  // is down in that same step.
  Input::setBackendPoll([&] {
    ++polls;
    if (polls == 2) Input::pushEvent(InputEvent::keyEvent(Key::Q, true));
  });
  step();
  EXPECT_FALSE(Input::getKey("Q"));
  step();
  EXPECT_TRUE(Input::getKeyDown("Q"));
  // The lambda refers to the local polls, so it has to be removed before the test returns.
  Input::setBackendPoll({});
}

}  // namespace
