#pragma once
// What the event system knows about one pointer: the mouse (id -1) or a finger (its finger id).
// Positions are screen pixels, origin bottom left.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEventData {
  static constexpr int kMouseId = -1;

  int pointerId = kMouseId;
  Vec2 position{0};
  Vec2 delta{0};          // pixels moved since the previous frame
  Vec2 pressPosition{0};  // where the current press began

  Ref<SceneObject> hit;              // topmost tap-catching widget under the pointer this frame
  Ref<SceneObject> pointerEnter;     // the widget the pointer is over (it and its parents are hovered)
  Ref<SceneObject> pointerPress;     // the object that took the press (down or click handler); it gets the up
  Ref<SceneObject> rawPointerPress;  // the widget hit by the press
  Ref<SceneObject> pressHit;         // the widget hit by the press, kept until the pointer lifts
  Ref<SceneObject> pointerDrag;      // the object that takes drag events for this press
  std::vector<Ref<SceneObject>> hovered;

  bool eligibleForClick = false;  // cleared once a drag takes the press over
  bool dragging = false;
  bool useDragThreshold = true;  // false: dragging starts with the first move

  bool used = false;
  void use() { used = true; }
  bool isPointerMoving() const { return delta != Vec2(0); }
};

}  // namespace engine
