/*
 * Turns pointer events into button state that other code can poll: held, toggled, pressed or
 * released in this frame, and drag per frame. The event handlers record the pointer's position and
 * flags, and update derives from them the drag, the transparency and, for a Dynamic button, the
 * place on screen. The one-frame flags are set and cleared by short coroutines.
 */
#include "game/player/FP_Button.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

static const engine::ComponentClass<FP_Button> registration("FP_Button", [](auto& c) {
  c.field("myCanvas", &FP_Button::myCanvas);
  c.field("defaultAlpha", &FP_Button::defaultAlpha);
  c.field("activeAlpha", &FP_Button::activeAlpha);
  c.field("Interactable", &FP_Button::Interactable);
  c.field("Dynamic", &FP_Button::Dynamic);
});

void FP_Button::start() {
  group_ = object().getComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* g = group_.get()) g->alpha = defaultAlpha;
  rectTransform = object().getComponent<engine::RectTransform>();
  // Kept from the start because a Dynamic button leaves this place while held and update puts it
  // back on release.
  if (engine::RectTransform* r = rectTransform.get()) restPosition = r->anchoredPosition();
}

void FP_Button::update() {
  // Drag events between two updates add up: a move from 100 to 112 gives 12, and the next frame
  // without movement gives 0. lastPosition must be updated after the subtraction.
  dragDelta = touchPosition - lastPosition;
  lastPosition = touchPosition;
  if (engine::CanvasGroup* g = group_.get()) {
    // A held button that is not Interactable keeps the alpha it had.
    if (!pressed) {
      g->alpha = defaultAlpha;
    } else if (Interactable) {
      g->alpha = activeAlpha;
    }
  }
  if (!Dynamic) return;
  engine::RectTransform* r = rectTransform.get();
  if (!r) return;
  if (!pressed) {
    r->setAnchoredPosition(restPosition);
    return;
  }
  const engine::Canvas* canvas = myCanvas.get();
  const auto* plane = canvas ? canvas->object().getComponent<engine::RectTransform>() : nullptr;
  if (plane && engine::RectTransformUtility::screenPointToLocalPointInRectangle(*plane, touchPosition, localPoint)) {
    // The touch is converted to a point on the canvas's plane and from there to world space, so
    // the button's own parent does not matter.
    r->transform().setPosition(plane->transform().transformPoint(engine::Vec3(localPoint, 0)));
  }
}

void FP_Button::onPointerDown(engine::PointerEventData& eventData) {
  pressed = true;
  toggled = !toggled;
  // The drag is measured from where the finger came down, so the press itself moves nothing.
  touchPosition = lastPosition = eventData.position;
  WasClicked();
}

void FP_Button::onPointerUp(engine::PointerEventData& eventData) {
  pressed = false;
  // The last position is kept so that the final stretch of movement still counts in the next
  // dragDelta.
  touchPosition = eventData.position;
  WasReleased();
}

void FP_Button::onDrag(engine::PointerEventData& eventData) { touchPosition = eventData.position; }

// With the threshold off, even small finger movements arrive as drags.
void FP_Button::onInitializePotentialDrag(engine::PointerEventData& eventData) { eventData.useDragThreshold = false; }

void FP_Button::WasClicked() { startRoutine(PulsePressFlag()); }
void FP_Button::WasReleased() { startRoutine(PulseReleaseFlag()); }

engine::Routine FP_Button::PulsePressFlag() {
  pressedThisFrame = true;
  // The flag stays set until the routine resumes in the next frame, which gives pollers one frame
  // to see it.
  co_await engine::NextFrame();
  pressedThisFrame = false;
}

engine::Routine FP_Button::PulseReleaseFlag() {
  releasedThisFrame = true;
  co_await engine::NextFrame();
  releasedThisFrame = false;
}
