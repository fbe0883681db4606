#pragma once
// EventSystem: turns the frame's pointers into widget events, in the input step of each frame
// (Subsystem::beginFrame, order 20, right after Input).
//
// Pointers: the mouse's left button is pointer -1 (kMouseId); each finger is its finger id. Every
// pointer has its own state, so several fingers work at once (a joystick, a look pad and buttons).
//
// Hits: the widget under a pointer is the topmost graphic that catches taps: raycastTarget, enabled,
// on an active object, inside its rectangle and every RectMask above it, and not under a canvas
// group that stops blocking taps. Later canvases (higher sortingOrder) lie over earlier ones; within
// a canvas what is drawn later lies on top (later siblings, children over their parents).
//
// Per pointer and frame:
//   press    down to the first object from the hit widget upward with a PointerDownHandler; that
//            object (or else the first with a click handler) takes the press. The object that will
//            take drags gets onInitializePotentialDrag. Then onTap() goes to the components of the
//            hit widget's object; a press that hits no widget casts a ray from the main camera
//            through the pointer into the physics world and calls onTap() on the object hit.
//   move     enter and exit to every object the pointer comes over or leaves (parents included).
//   drag     once the press has moved pixelDragThreshold pixels (or at once when the drag object
//            turned the threshold off): begin-drag, then drag on every frame the pointer moves. If
//            the drag object is not the one that took the press, the press ends there with an up
//            and no click (a list dragged from one of its buttons).
//   release  up to the object that took the press, even when the pointer slid off it; click only
//            when released over it (the same object answers the click for the widget now under the
//            pointer); end-drag when dragging; a lifted finger also exits what it was over.
// A press that lands outside the selected object (keyboard focus) deselects it; controls select
// themselves when pressed.
//
// A held widget that goes away: when the object holding a press or a drag is hidden (leaves the
// active hierarchy), loses its handler (disabled) or is about to be destroyed, the press is cancelled
// at the next check, at the end of that frame or the start of the next: up (never a click) to the
// press holder and end-drag to the drag holder, delivered even though they are hidden or disabled, so
// that nothing stays held under a finger it can no longer hear. The pointer then takes no more part
// in that press; shown again, the widget waits for a new one.
//
// The captured mouse (Input::mouseCaptured) is no pointer: while captured, the mouse's buttons press
// nothing and hover over nothing; a press that began before the capture still gets its up.
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Subsystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;

  // The instance of the current World, or null.
  static EventSystem* current();

  float pixelDragThreshold = 10;  // pixels

  // The topmost widget that catches taps at a screen point, or null.
  SceneObject* raycast(const Vec2& screen) const;
  // The state of a pointer that is down (fingers) or known (the mouse), or null.
  const PointerEventData* pointer(int pointerId) const;
  // Whether a pointer is over a widget that catches taps.
  bool isPointerOverWidget(int pointerId = PointerEventData::kMouseId) const;

  SceneObject* selected() const { return selected_.get(); }
  void setSelected(SceneObject* object);

  // What a press that hits no widget reaches: by default the object whose collider the main camera's
  // ray through the pointer hits first. Tests may replace it; empty restores the default.
  using WorldTapFinder = std::function<SceneObject*(const Vec2& screen)>;
  static void setWorldTapFinder(WorldTapFinder finder);

  void beginFrame() override;
  void afterLateUpdate() override;  // lays the canvases out for drawing
  void endFrame() override;         // cancels the presses of widgets hidden during the frame

 private:
  void processMouse();
  void processTouches();
  void press(PointerEventData& data, SceneObject* hit);
  void release(PointerEventData& data, SceneObject* hit);
  void drag(PointerEventData& data);
  void enterExit(PointerEventData& data, SceneObject* newEnter);
  void tap(SceneObject* hit, const Vec2& screen);
  void cancelLostPresses();
  void cancel(PointerEventData& data);

  EventSystem* previous_ = nullptr;
  std::map<int, PointerEventData> pointers_;
  Ref<SceneObject> selected_;
};

// The default world tap: the object of the first collider under the pointer, seen from the main camera.
SceneObject* findWorldTapTarget(const Vec2& screen);

}  // namespace engine
