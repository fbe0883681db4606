#pragma once
// Interfaces a component implements, next to engine::Component, to receive pointer events:
//
//   class FP_Joystick : public engine::Component, public engine::PointerDownHandler,
//                       public engine::DragHandler, public engine::PointerUpHandler { ... };
//
// Down, up, click, begin-drag and end-drag go to every handler of that kind on the first object,
// from the widget hit upward through its parents, that has one (enabled, on an active object).
// Enter and exit go to each object the pointer comes over or leaves, parents included. Drag events
// go to the object that took the drag when the press began; up goes to the object that took the
// press, even when the pointer has slid off it. See EventSystem.h.
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& event) = 0;
};
// Right after a press, on the object that will take its drag: the place to clear velocities or to
// turn the drag threshold off.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};
// Keyboard focus (input fields): the selected object changes when a press lands elsewhere.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void onDeselect() = 0;
};

}  // namespace engine
