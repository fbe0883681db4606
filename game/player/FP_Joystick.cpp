/*
 * Turns pointer events into a knob position and derives the stick's value from that position
 * alone. Pointer down and drag go through GetJoystickOffset(), which places and clamps the knob;
 * Coordinates() reads it back, so MoveInput(), Rotate() and the listeners work from the same
 * value. A release sets returning, and fixedUpdate() then pulls the knob home, so the value fades
 * out over a few steps instead of dropping to zero.
 */
#include "game/player/FP_Joystick.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

static const engine::ComponentClass<FP_Joystick> registration("FP_Joystick", [](auto& c) {
  c.field("stick", &FP_Joystick::stick);
  c.field("returnRate", &FP_Joystick::returnRate);
  c.field("dragRadius", &FP_Joystick::dragRadius);
  c.field("colorAlpha", &FP_Joystick::colorAlpha);
  c.field("_canvas", &FP_Joystick::_canvas);
  c.operation("ReseteaarJoystick", &FP_Joystick::ReseteaarJoystick);
});

void AlphaControll::describe(engine::StructFields<AlphaControll>& f) {
  f.field("idleAlpha", &AlphaControll::idleAlpha).field("pressedAlpha", &AlphaControll::pressedAlpha);
}

engine::Vec2 FP_Joystick::Coordinates() const {
  const engine::RectTransform* knob = stick.get();
  if (!knob || dragRadius <= 0) return engine::Vec2(0);
  const engine::Vec2 o = knob->anchoredPosition();
  const float length = glm::length(o);
  // At or past the rim only the direction counts. With a radius of 65, an offset of (0, 32.5)
  // gives (0, 0.5) and (0, 80) gives (0, 1). The radius is positive here, so this division never
  // meets a zero length.
  if (length >= dragRadius) return o / length;
  return o / dragRadius;
}

engine::Vec3 FP_Joystick::MoveInput() const {
  const engine::Vec2 c = Coordinates();
  return {c.x, 0, c.y};
}

engine::Vec2 FP_Joystick::GetJoystickOffset(const engine::PointerEventData& eventData) {
  engine::RectTransform* knob = stick.get();
  if (!knob) return engine::Vec2(0);
  const engine::RectTransform* plane = _canvas ? _canvas.get() : object().getComponent<engine::RectTransform>();
  if (plane && engine::RectTransformUtility::screenPointToWorldPointInRectangle(*plane, eventData.position,
                                                                               touchWorldPoint)) {
    // Placing the knob in world space and reading its anchored position back converts the touch to
    // canvas units. If the projection fails, the knob stays put and its present offset is used.
    knob->transform().setPosition(touchWorldPoint);
  }
  engine::Vec2 o = knob->anchoredPosition();
  if (glm::length(o) > dragRadius) {
    // With a radius of 65, an offset of (78, 104) has length 130 and is pulled in to (39, 52),
    // keeping its direction.
    o = glm::normalize(o) * dragRadius;
    knob->setAnchoredPosition(o);
  }
  return o;
}

void FP_Joystick::Rotate(engine::Transform& transformToRotate, float speed) const {
  const engine::Vec2 c = Coordinates();
  if (c == engine::Vec2(0)) return;
  const engine::Quat toward = engine::math::lookRotation({c.x, 0, c.y});
  // Capped at 1 so that a long frame lands on the target rather than past it. A speed of 10 over a
  // 0.02 s frame covers a fifth of the remaining angle, so the turn slows as it closes in.
  const float t = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
  transformToRotate.setRotation(glm::slerp(transformToRotate.rotation(), toward, t));
}

void FP_Joystick::ReseteaarJoystick() {
  if (engine::RectTransform* knob = stick.get()) knob->setAnchoredPosition(engine::Vec2(0));
}

void FP_Joystick::start() {
  group_ = object().getComponent<engine::CanvasGroup>();
  // Starts as if just released, so a knob placed off centre in the scene is brought home by the
  // first physics steps.
  returning = true;
  if (auto* own = object().getComponent<engine::RectTransform>()) own->setPivot({0.5f, 0.5f});
  if (engine::RectTransform* knob = stick.get()) knob->transform().setParent(&transform());
}

void FP_Joystick::fixedUpdate() {
  if (returning) {
    engine::RectTransform* knob = stick.get();
    const engine::Vec2 o = knob ? knob->anchoredPosition() : engine::Vec2(0);
    // A missing knob counts as centred, so the branch that dereferences it runs only when there is
    // one.
    if (glm::length(o) > std::numeric_limits<float>::denorm_min()) {
      // Straight back to the centre at returnRate radii per second: from the rim in a handful of steps.
      const float paso = returnRate * dragRadius * engine::Time::deltaTime();
      const float length = glm::length(o);
      // The last step lands exactly on zero instead of overshooting. With the default rate and
      // radius and a 0.02 s step, paso is 19.5, so a knob at the rim goes 65, 45.5, 26, 6.5, 0.
      knob->setAnchoredPosition(length <= paso ? engine::Vec2(0) : o * ((length - paso) / length));
    } else {
      returning = false;
    }
  }
  if (engine::CanvasGroup* g = group_.get()) {
    // Enable() only stores its flag; the group takes it up here, at the next physics step.
    if (inputEnabled) {
      g->alpha = pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
      g->blocksRaycasts = true;
      g->interactable = true;
    } else {
      g->alpha = 0;
      g->blocksRaycasts = false;
      g->interactable = false;
    }
  }
}

void FP_Joystick::onPointerDown(engine::PointerEventData& eventData) {
  returning = false;
  pressed = true;
  knobOffset = GetJoystickOffset(eventData);
  if (engine::RectTransform* knob = stick.get()) knob->setAnchoredPosition(knobOffset);
  OnStartJoystickMovement.invoke(*this, Coordinates());
}

void FP_Joystick::onDrag(engine::PointerEventData& eventData) {
  knobOffset = GetJoystickOffset(eventData);
  if (engine::RectTransform* knob = stick.get()) knob->setAnchoredPosition(knobOffset);
  OnJoystickMovement.invoke(*this, Coordinates());
}

void FP_Joystick::onPointerUp(engine::PointerEventData&) {
  returning = true;
  pressed = false;
  if (!isActiveAndEnabled()) {
    // Hidden under the finger (the drone takes the controls): no physics step will pull the knob
    // back, and a knob left out would walk the player by himself.
    if (engine::RectTransform* knob = stick.get()) knob->setAnchoredPosition(engine::Vec2(0));
    returning = false;
  }
  OnEndJoystickMovement.invoke(*this);
}

void FP_Joystick::onInitializePotentialDrag(engine::PointerEventData& eventData) { eventData.useDragThreshold = false; }
