#pragma once
// FP_Lookpad: the invisible touch area for looking around, laid over the whole screen beneath the
// other controls. A finger dragged on it turns the view by the pixels it moves each frame.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class CanvasGroup;
class EventTrigger;
}  // namespace engine

class FP_Lookpad : public engine::Component, public engine::InitializePotentialDragHandler {
 public:
  // Pixels the finger moved since the previous frame ((0, 0) once the drag has ended).
  engine::Vec2 LookInput() const { return dragDelta; }
  bool IsPressed() const { return pressed; }

  // Listens from creation on, so that a finger already down on the first frame is heard.
  void awake() override;
  void update() override;
  // A hidden pad hears no end of the drag: the finger counts as lifted.
  void onDisable() override;
  // The view turns from the first pixel a finger moves, with no drag threshold.
  void onInitializePotentialDrag(engine::PointerEventData& eventData) override;

 private:
  void alPresionar(engine::PointerEventData& eventData);
  void alArrastrar(engine::PointerEventData& eventData);
  void alTerminarArrastre(engine::PointerEventData& eventData);

  // The movement of the last frame in pixels. Kept as a delta rather than a speed so that a frame of
  // zero length (the game paused) reads zero instead of dividing by it.
  engine::Vec2 dragDelta{0};
  engine::Vec2 lastPosition{0};
  engine::Vec2 currentPosition{0};
  bool pressed = false;
  engine::Ref<engine::EventTrigger> trigger_;
  engine::Ref<engine::CanvasGroup> group_;
};
