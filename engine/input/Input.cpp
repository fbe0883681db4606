/*
 * Turns queued raw events into one per-frame snapshot of keys, mouse, touches, axes and text,
 * which the static queries read through gCurrent. At each frame start beginFrame clears the
 * one-frame values, runs the backend poll, joins script events now due to the pushed ones and
 * hands each to apply, which consumes it or leaves it for the next frame. The simulated mouse and
 * smoothed axes come last because they are computed from the state those events left. Without an
 * instance the queries return neutral values.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Registered before the UI event system (20), which reads the state this step leaves.
const SubsystemClass<Input> registration(10);

// The most recently constructed Input. Each instance remembers the one it replaced, and its
// destructor puts that one back.
Input* gCurrent = nullptr;

// Built on first use, so a poll can be set before any Input exists, and it stays set when an
// instance is destroyed.
std::function<void()>& backendPoll() {
  static std::function<void()> poll;
  return poll;
}

// Smoothing of the key axes, in units per second.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;
// Mouse axes: units per pixel moved.
constexpr float kMouseAxisScale = 0.1f;
// Script times are sums of frame intervals; allow for rounding so an event at t = 1 applies on the
// frame whose clock reads 1.
constexpr double kTimeSlack = 1e-6;

// Source keys for "changed twice in one frame": kind in the top byte, the key, button or finger below.
enum : std::uint32_t { kSourceKey = 1u << 24, kSourceButton = 2u << 24, kSourceFinger = 3u << 24 };

// Button 1 gives 0x02000001 and finger 1 gives 0x03000001, so equal numbers of different kinds do
// not collide. The masks keep buttons and fingers out of the tag byte. Because each tag is
// nonzero, 0 is free to mean "no source".
std::uint32_t sourceOf(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key: return kSourceKey | static_cast<std::uint32_t>(e.key);
    case InputEvent::Kind::MouseButton: return kSourceButton | static_cast<std::uint32_t>(e.button & 0xff);
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
    case InputEvent::Kind::TouchCancel: return kSourceFinger | (static_cast<std::uint32_t>(e.fingerId) & 0xffffffu);
    default: return 0;  // pointer moves, wheel and text never wait
  }
}

// The set lives as long as the process, so a wrong name queried every frame logs a single line,
// even across several Input instances.
void reportOnce(const std::string& what) {
  static std::set<std::string> reported;
  if (reported.insert(what).second) log::error(what);
}

}  // namespace

Input::Input(World& /*world*/) : previous_(gCurrent) { gCurrent = this; }

Input::~Input() {
  if (gCurrent == this) gCurrent = previous_;
}

Input* Input::instance() { return gCurrent; }

// ---------------------------------------------------------------- names

Key Input::keyOrReport(std::string_view name) {
  const Key k = keyFromName(name);
  if (k == Key::None) reportOnce("Input: unknown key name \"" + std::string(name) + "\"");
  // Key::None passes on to the Key overloads, which answer false for it before indexing keys_.
  return k;
}

Input::AxisId Input::axisFromName(std::string_view name) {
  if (name == "Horizontal") return AxisId::Horizontal;
  if (name == "Vertical") return AxisId::Vertical;
  if (name == "Mouse X") return AxisId::MouseX;
  if (name == "Mouse Y") return AxisId::MouseY;
  reportOnce("Input: unknown axis \"" + std::string(name) + "\"");
  return AxisId::Unknown;
}

// ---------------------------------------------------------------- queries

bool Input::getKey(Key key) {
  const Input* in = gCurrent;
  // The range tests must come before the lookup, since the key is used directly as an index into
  // an array of Key::Count entries.
  return in && key != Key::None && key < Key::Count && in->keys_[static_cast<int>(key)].held;
}
bool Input::getKeyDown(Key key) {
  const Input* in = gCurrent;
  // The press is stored as a frame number, so the answer turns false by itself once beginFrame
  // advances frame_. The initial -1 matches no frame, as frame_ counts up from 0.
  return in && key != Key::None && key < Key::Count && in->keys_[static_cast<int>(key)].downFrame == in->frame_;
}
bool Input::getKeyUp(Key key) {
  const Input* in = gCurrent;
  return in && key != Key::None && key < Key::Count && in->keys_[static_cast<int>(key)].upFrame == in->frame_;
}
bool Input::getKey(std::string_view name) { return getKey(keyOrReport(name)); }
bool Input::getKeyDown(std::string_view name) { return getKeyDown(keyOrReport(name)); }
bool Input::getKeyUp(std::string_view name) { return getKeyUp(keyOrReport(name)); }

bool Input::anyKey() {
  const Input* in = gCurrent;
  if (!in) return false;
  for (const auto& k : in->keys_)
    if (k.held) return true;
  // simHeld_ makes a finger on the screen count as a key too while the simulation is on.
  return in->mouse_.held[0] || in->mouse_.held[1] || in->mouse_.held[2] || in->simHeld_;
}

// simPosition_ is shared: mouse moves write it, and then the first listed touch overwrites it in
// updateSimulatedMouse.
Vec2 Input::mousePosition() { return gCurrent ? gCurrent->simPosition_ : Vec2(0); }
// Adds finger motion to physical motion, unlike the mouse axes, which read mouseDelta_ alone.
Vec2 Input::mouseDelta() { return gCurrent ? gCurrent->mouseDelta_ + gCurrent->simDelta_ : Vec2(0); }
Vec2 Input::mouseScrollDelta() { return gCurrent ? gCurrent->scroll_ : Vec2(0); }

bool Input::getMouseButton(int button) {
  const Input* in = gCurrent;
  if (!in || button < 0 || button > 2) return false;
  return in->mouse_.held[button] || (button == 0 && in->simHeld_);
}
bool Input::getMouseButtonDown(int button) {
  const Input* in = gCurrent;
  if (!in || button < 0 || button > 2) return false;
  return in->mouse_.down[button] || (button == 0 && in->simDown_);
}
bool Input::getMouseButtonUp(int button) {
  const Input* in = gCurrent;
  if (!in || button < 0 || button > 2) return false;
  return in->mouse_.up[button] || (button == 0 && in->simUp_);
}
bool Input::simulateMouseWithTouches() { return gCurrent && gCurrent->simulate_; }
void Input::setMouseCaptured(bool captured) {
  if (gCurrent) gCurrent->captured_ = captured;
}
bool Input::mouseCaptured() { return gCurrent && gCurrent->captured_; }
bool Input::getPhysicalMouseButtonDown(int button) {
  const Input* in = gCurrent;
  return in && button >= 0 && button <= 2 && in->mouse_.down[button];
}
InputDevice Input::lastDevice() { return gCurrent ? gCurrent->lastDevice_ : InputDevice::None; }
void Input::setSimulateMouseWithTouches(bool on) {
  if (gCurrent) gCurrent->simulate_ = on;
}

// The name is compared as text on each call. The mouse axes have no smoothed value to return, so
// they go through rawAxis.
float Input::getAxis(std::string_view name) {
  const Input* in = gCurrent;
  if (!in) return 0;
  switch (axisFromName(name)) {
    case AxisId::Horizontal: return in->horizontal_.value;
    case AxisId::Vertical: return in->vertical_.value;
    case AxisId::MouseX: return in->rawAxis(AxisId::MouseX);
    case AxisId::MouseY: return in->rawAxis(AxisId::MouseY);
    case AxisId::Unknown: break;
  }
  return 0;
}

float Input::getAxisRaw(std::string_view name) {
  const Input* in = gCurrent;
  if (!in) return 0;
  const AxisId id = axisFromName(name);
  return id == AxisId::Unknown ? 0.0f : in->rawAxis(id);
}

float Input::rawAxis(AxisId id) const {
  auto held = [this](Key k) { return keys_[static_cast<int>(k)].held ? 1.0f : 0.0f; };
  // Two keys for one direction count once: D with Right gives 1, and D with A gives 1 - 1 = 0.
  auto either = [&](Key a, Key b) { return std::max(held(a), held(b)); };
  switch (id) {
    case AxisId::Horizontal: return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    case AxisId::Vertical: return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    // The physical mouse only: a finger dragged over the screen is not a mouse look.
    case AxisId::MouseX: return mouseDelta_.x * kMouseAxisScale;
    case AxisId::MouseY: return mouseDelta_.y * kMouseAxisScale;
    case AxisId::Unknown: break;
  }
  return 0;
}

int Input::touchCount() { return gCurrent ? static_cast<int>(gCurrent->touches_.size()) : 0; }
Touch Input::getTouch(int index) {
  if (!gCurrent || index < 0 || index >= touchCount()) return {};
  return gCurrent->touches_[static_cast<std::size_t>(index)];
}
// With an instance this refers to the live list, which the next beginFrame changes, so copy the
// touches to keep them longer.
const std::vector<Touch>& Input::touches() {
  static const std::vector<Touch> none;
  return gCurrent ? gCurrent->touches_ : none;
}

const std::string& Input::inputString() {
  static const std::string none;
  return gCurrent ? gCurrent->text_ : none;
}

// ---------------------------------------------------------------- feeding

void Input::pushEvent(const InputEvent& event) {
  // Nothing changes until beginFrame takes the queue. Without an instance the event is dropped.
  if (gCurrent) gCurrent->queued_.push_back(event);
}

void Input::playScript(const InputScript& script, double origin) {
  Input* in = gCurrent;
  if (!in) return;
  // Copied by value because the shift below must not alter the script, which can then be played
  // again. An event at t = 0.5 with origin 10 becomes due at 10.5.
  for (TimedInputEvent e : script.events()) {
    e.time += origin;
    // After every event of the same time already waiting, so that equal times keep their order.
    auto at = std::upper_bound(in->timeline_.begin(), in->timeline_.end(), e.time,
                               [](double t, const TimedInputEvent& x) { return t < x.time; });
    in->timeline_.insert(at, std::move(e));
  }
}

void Input::setBackendPoll(std::function<void()> poll) { backendPoll() = std::move(poll); }

// ---------------------------------------------------------------- the input step

Touch* Input::findTouch(int fingerId) {
  // Lifted touches stay listed until the next frame start but are skipped here, so a late move
  // cannot revive them.
  for (auto& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

void Input::beginTouchFrame() {
  // Ended and canceled touches were kept for one frame so that readers could see the final phase.
  // They go now, before new events apply.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.deltaPosition = Vec2(0);
    t.phase = TouchPhase::Stationary;
  }
}

// A second change of the same source within the frame waits, and so does everything after it from
// that source, so that the order of each source's events is kept.
bool Input::apply(const InputEvent& e) {
  const std::uint32_t source = sourceOf(e);
  // Take down, up, down of one key in a single frame. The up waits; without this test the second
  // down would find the key still held and be dropped as a repeat, and the key would end up
  // released.
  if (source != 0 && std::find(waitingSources_.begin(), waitingSources_.end(), source) != waitingSources_.end())
    return false;
  auto changed = [&] { return std::find(changedSources_.begin(), changedSources_.end(), source) != changedSources_.end(); };
  auto mark = [&] { changedSources_.push_back(source); };

  switch (e.kind) {
    case InputEvent::Kind::Key: {
      // True means "consumed", so an event with an unusable key is discarded instead of returning
      // to the queue.
      if (e.key == Key::None || e.key >= Key::Count) return true;
      KeyState& k = keys_[static_cast<int>(e.key)];
      if (k.held == e.down) return true;  // key repeat, or a release of a key never pressed
      // Asked only after the repeat test, so a repeat arriving in the same frame as its press is
      // dropped rather than queued.
      if (changed()) return false;
      k.held = e.down;
      (e.down ? k.downFrame : k.upFrame) = frame_;
      if (e.down) lastDevice_ = InputDevice::KeyboardMouse;
      mark();
      return true;
    }
    case InputEvent::Kind::MouseMove:
      mouse_.present = true;
      // Compared before the position is overwritten. A move to the same spot does not take the
      // last device away from touch.
      if (e.position != mouse_.position) lastDevice_ = InputDevice::KeyboardMouse;
      // Sums all moves of the frame: from 10 to 12 and then to 15 gives 2 + 3 = 5.
      mouseDelta_ += e.position - mouse_.position;
      mouse_.position = e.position;
      simPosition_ = e.position;
      return true;
    case InputEvent::Kind::MouseDelta:
      if (e.delta != Vec2(0)) lastDevice_ = InputDevice::KeyboardMouse;
      mouseDelta_ += e.delta;
      return true;
    case InputEvent::Kind::MouseScroll:
      scroll_ += e.delta;
      return true;
    case InputEvent::Kind::MouseButton: {
      if (e.button < 0 || e.button > 2) return true;
      mouse_.present = true;
      // The mouse flags are plain booleans without frame numbers, so beginFrame has to clear down
      // and up itself.
      if (mouse_.held[e.button] == e.down) return true;
      if (changed()) return false;
      mouse_.held[e.button] = e.down;
      (e.down ? mouse_.down : mouse_.up)[e.button] = true;
      if (e.down) lastDevice_ = InputDevice::KeyboardMouse;
      mark();
      return true;
    }
    case InputEvent::Kind::TouchDown: {
      // A finger lifted earlier this frame still has its Ended entry, so a new touch with the same
      // id waits and the id is not listed twice.
      if (changed()) return false;
      if (findTouch(e.fingerId)) return true;  // already down
      Touch t;
      t.fingerId = e.fingerId;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      touches_.push_back(t);
      lastDevice_ = InputDevice::Touch;
      mark();
      return true;
    }
    case InputEvent::Kind::TouchMove: {
      Touch* t = findTouch(e.fingerId);
      if (!t) return true;
      if (e.position != t->position) lastDevice_ = InputDevice::Touch;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Only Stationary is promoted. A finger that came down and moved within one frame still
      // reads Began, with the movement in deltaPosition.
      if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vec2(0)) t->phase = TouchPhase::Moved;
      return true;
    }
    case InputEvent::Kind::TouchUp:
    case InputEvent::Kind::TouchCancel: {
      Touch* t = findTouch(e.fingerId);
      if (!t) return true;  // not down: nothing to lift
      if (changed()) return false;
      // A lift that carries a position adds the last stretch to the delta before the touch ends.
      if (e.hasPosition) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      // The entry is only marked here; beginTouchFrame removes it at the next frame start.
      t->phase = e.kind == InputEvent::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      mark();
      return true;
    }
    case InputEvent::Kind::Text:
      text_ += e.text;
      return true;
  }
  return true;
}

// Finds press and release by comparing this frame's touches with the previous simHeld_. With two
// fingers down, lifting one gives no release; lifting the last one does.
void Input::updateSimulatedMouse() {
  const bool wasHeld = simHeld_;
  simDown_ = simUp_ = false;
  simDelta_ = Vec2(0);
  if (!simulate_) {
    simHeld_ = false;
    // Switching the simulation off during a touch still gives one frame of "up", so code that saw
    // the press also sees a release.
    simUp_ = wasHeld;
    return;
  }
  bool anyDown = false;
  for (const auto& t : touches_) anyDown = anyDown || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
  if (!touches_.empty()) {
    // The front entry is the earliest finger still listed. When it lifts while another stays, its
    // last position holds for this frame, and the other finger takes over in the next. With no
    // touches the position stays where it was.
    const Touch& primary = touches_.front();
    simPosition_ = primary.position;
    simDelta_ = primary.deltaPosition;
  }
  simHeld_ = anyDown;
  simDown_ = anyDown && !wasHeld;
  simUp_ = !anyDown && wasHeld;
  // A finger that touched and lifted within one frame is impossible here (the lift waits a frame),
  // so a press always shows as held for at least one frame.
}

void Input::updateAxes() {
  // Unscaled time keeps the axes responding when the time scale is 0.
  const float dt = Time::unscaledDeltaTime();
  auto step = [dt](Axis& axis, float target) {
    float& v = axis.value;
    if (target != 0) {
      if (v * target < 0) v = 0;  // snap: reversing starts from the centre
      // With dt = 0.1 a held key takes the value through 0.3, 0.6 and 0.9, then 1.2 is clamped to
      // 1.
      v += target * kAxisSensitivity * dt;
      v = std::clamp(v, -1.0f, 1.0f);
    } else if (v > 0) {
      // Stops at the centre instead of crossing it: 0.1 - 0.3 would give -0.2 and becomes 0.
      v = std::max(0.0f, v - kAxisGravity * dt);
    } else if (v < 0) {
      v = std::min(0.0f, v + kAxisGravity * dt);
    }
  };
  step(horizontal_, rawAxis(AxisId::Horizontal));
  step(vertical_, rawAxis(AxisId::Vertical));
}

void Input::beginFrame() {
  // Advanced before any event applies, which ends the last frame's key edges and gives this
  // frame's changes their stamp.
  ++frame_;
  changedSources_.clear();
  mouseDelta_ = scroll_ = Vec2(0);
  for (int b = 0; b < 3; ++b) mouse_.down[b] = mouse_.up[b] = false;
  text_.clear();
  beginTouchFrame();

  // Runs before queued_ is taken below, so events pushed from inside the poll apply in this same
  // frame.
  if (backendPoll()) backendPoll()();

  // Script events due now join the queue after what the backend and the tests pushed.
  const double now = Time::unscaledTime() + kTimeSlack;
  // Counting can stop at the first later event because playScript keeps timeline_ sorted by time.
  std::size_t due = 0;
  while (due < timeline_.size() && timeline_[due].time <= now) ++due;
  std::vector<InputEvent> pending;
  // Takes the whole batch and leaves queued_ empty to collect pushes that arrive from here on.
  pending.swap(queued_);
  pending.reserve(pending.size() + due);
  for (std::size_t i = 0; i < due; ++i) pending.push_back(std::move(timeline_[i].event));
  timeline_.erase(timeline_.begin(), timeline_.begin() + static_cast<std::ptrdiff_t>(due));

  // Events that must wait go back to the front of the queue, in order.
  std::vector<InputEvent> waiting;
  // Rebuilt each frame. Events held back last time are first in pending and get a fresh chance now
  // that changedSources_ is empty.
  waitingSources_.clear();
  for (auto& e : pending) {
    // A down and up of one key arriving together: the down applies now, the up is stored in
    // waiting and applies next frame.
    if (apply(e)) continue;
    waitingSources_.push_back(sourceOf(e));
    waiting.push_back(std::move(e));
  }
  // Held events go ahead of newer pushes, otherwise a later event of the same source could
  // overtake them.
  waiting.insert(waiting.end(), std::make_move_iterator(queued_.begin()), std::make_move_iterator(queued_.end()));
  queued_ = std::move(waiting);

  // Both steps need the finished event pass: this one reads touches_, and the axes read keys_.
  updateSimulatedMouse();
  updateAxes();
}

}  // namespace engine
