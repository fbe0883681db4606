#pragma once
// FP_Button: a generic on-screen button (run, jump, crouch, shot, reload). It is held while a finger
// presses it, flips its toggle at every press, and reports the press and the release for a frame
// each. A finger dragged on it also reads as movement (the shot button aims while held); with Dynamic
// the button follows that finger and goes back to its place when let go.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class FP_Button : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::DragHandler,
                  public engine::InitializePotentialDragHandler {
 public:
  engine::Ref<engine::Canvas> myCanvas;  // the canvas the button lives on
  float defaultAlpha = 0.5f;
  float activeAlpha = 1;
  bool Interactable = true;
  bool Dynamic = false;  // follow the finger while held

  bool IsPressed() const { return pressed; }
  bool Toggle() const { return toggled; }
  bool OnPress() const { return pressedThisFrame; }
  bool OnRelease() const { return releasedThisFrame; }
  // Pixels the finger on the button moved this frame.
  engine::Vec2 MoveInput() const { return dragDelta; }

  void start() override;
  void update() override;
  void onPointerDown(engine::PointerEventData& eventData) override;
  void onPointerUp(engine::PointerEventData& eventData) override;
  void onDrag(engine::PointerEventData& eventData) override;
  void onInitializePotentialDrag(engine::PointerEventData& eventData) override;

 private:
  engine::Routine PulsePressFlag();
  engine::Routine PulseReleaseFlag();
  void WasClicked();
  void WasReleased();

  bool pressed = false;
  bool toggled = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  engine::Ref<engine::CanvasGroup> group_;
  // The movement of the last frame in pixels; a delta, so that a paused frame (of zero length) reads
  // zero rather than a division by zero.
  engine::Vec2 dragDelta{0};
  engine::Vec2 lastPosition{0};
  engine::Vec2 touchPosition{0};
  engine::Vec2 restPosition{0};
  engine::Vec2 localPoint{0};
  engine::Ref<engine::RectTransform> rectTransform;
};
