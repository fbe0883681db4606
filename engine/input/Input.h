#pragma once
// Input: keys, mouse, touches, named axes and typed text, as they stand for the current frame.
//
// Every raw input arrives as an InputEvent, from the window backend (Input::pushEvent, usually from
// inside the poll function given to setBackendPoll) or from an input script played against unscaled
// time (Input::playScript). Events are applied together at the start of a frame, in the input step
// (Subsystem::beginFrame, order 10), so that every component of the frame sees the same state:
//   - getKeyDown/getKeyUp and the mouse button equivalents are true on exactly the frame of the change;
//   - a key, mouse button or finger that changes twice within one frame keeps its second change (and
//     its later events) for the next frame, so a press and release that arrive together still give a
//     frame of "down" and then a frame of "up";
//   - repeated "down" events of a held key (key repeat) change nothing.
//
// The mouse stands in for a finger on the desktop: the UI event system treats it as pointer -1, touches
// by finger id. The other way round, with simulateMouseWithTouches (on by default) touches drive the
// mouse queries: button 0 is held while any finger is down and the mouse position follows the first
// finger, as on a phone. touchCount() counts real touches only.
//
// Axes: "Horizontal" (A/D and Left/Right) and "Vertical" (S/W and Down/Up) give -1, 0 or 1 raw; the
// smoothed value moves toward the raw one at 3 units per second, falls back to 0 at 3 units per second,
// and snaps to 0 when the direction reverses. "Mouse X" and "Mouse Y" are a tenth of the pixels the
// physical mouse moved this frame (raw and smoothed alike); the touch simulation never moves them.
//
// Capture: while the mouse is captured (setMouseCaptured) the window hides the pointer, holds it in
// place and reports relative motion only; the UI event system then sends no mouse pointer events.
//
// The device last used: a key going down, a physical mouse button or mouse motion counts as the
// keyboard and mouse, a finger coming down or moving as the touch screen. Controls that offer both
// ways (the player's touch and desktop controls) follow it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/World.h"

namespace engine {

enum class InputDevice { None, KeyboardMouse, Touch };

class Input : public Subsystem {
 public:
  explicit Input(World& world);
  ~Input() override;

  // The instance of the current World, or null when none exists.
  static Input* instance();

  // ---- keys (unknown names log one error each and read as released) ----
  static bool getKey(std::string_view name);
  static bool getKeyDown(std::string_view name);
  static bool getKeyUp(std::string_view name);
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  static bool anyKey();

  // ---- mouse (buttons 0 left, 1 right, 2 middle) ----
  static Vec2 mousePosition();
  static Vec2 mouseDelta();        // pixels moved this frame
  static Vec2 mouseScrollDelta();  // wheel turned this frame
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool on);
  // Captured: the pointer is hidden and held, and only relative motion arrives (for looking
  // around). The window follows this flag at the start of each input step; headless, it is only a
  // flag, and the UI event system reads it either way. A new World starts with the mouse free.
  static void setMouseCaptured(bool captured);
  static bool mouseCaptured();
  // The physical mouse's left, right or middle button went down this frame (touches do not count).
  static bool getPhysicalMouseButtonDown(int button);

  // The device that gave the latest input, as of this frame's input step (None before any).
  static InputDevice lastDevice();

  // ---- axes (unknown names log one error each and read 0) ----
  static float getAxis(std::string_view name);
  static float getAxisRaw(std::string_view name);

  // ---- touches, in the order the fingers came down ----
  static int touchCount();
  static Touch getTouch(int index);  // a default Touch when out of range
  static const std::vector<Touch>& touches();

  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  // ---- feeding ----
  // Queues an event for the start of the next frame.
  static void pushEvent(const InputEvent& event);
  // Plays a script: each event applies at the start of the first frame whose unscaled time has reached
  // origin + t. Several scripts may play at once.
  static void playScript(const InputScript& script, double origin = 0.0);
  // Called at the start of every input step, before queued events apply; the window backend pushes
  // the events it polled from inside it. Shared by every World; empty to remove.
  static void setBackendPoll(std::function<void()> poll);

  // The physical mouse, without the touch simulation: what the UI event system uses for pointer -1.
  struct MouseDevice {
    bool present = false;  // a mouse event has arrived: there is a mouse pointer
    Vec2 position{0};
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};  // this frame
    bool up[3] = {false, false, false};    // this frame
  };
  const MouseDevice& mouseDevice() const { return mouse_; }

  void beginFrame() override;

 private:
  struct KeyState {
    bool held = false;
    std::int64_t downFrame = -1, upFrame = -1;
  };
  struct Axis {
    float value = 0;
  };
  enum class AxisId { Horizontal, Vertical, MouseX, MouseY, Unknown };
  static AxisId axisFromName(std::string_view name);
  static Key keyOrReport(std::string_view name);

  // Returns false when the event's source already changed this frame and the event must wait.
  bool apply(const InputEvent& e);
  void beginTouchFrame();
  void updateSimulatedMouse();
  void updateAxes();
  float rawAxis(AxisId id) const;
  Touch* findTouch(int fingerId);

  Input* previous_ = nullptr;
  std::int64_t frame_ = 0;

  std::vector<InputEvent> queued_;             // applied at the next frame start
  std::vector<TimedInputEvent> timeline_;      // script events not yet due, by time
  std::vector<std::uint32_t> changedSources_;  // sources that changed this frame
  std::vector<std::uint32_t> waitingSources_;  // sources with an event held for the next frame

  KeyState keys_[static_cast<int>(Key::Count)];
  MouseDevice mouse_;
  Vec2 mouseDelta_{0}, scroll_{0};
  std::vector<Touch> touches_;
  std::string text_;

  bool simulate_ = true;
  bool captured_ = false;
  InputDevice lastDevice_ = InputDevice::None;
  bool simHeld_ = false, simDown_ = false, simUp_ = false;
  Vec2 simPosition_{0};
  Vec2 simDelta_{0};

  Axis horizontal_, vertical_;
};

}  // namespace engine
