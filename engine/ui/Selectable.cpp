/*
 * Pointer events edit two sets of pointer ids, one for presses and one for hovers, and the state
 * is worked out from them whenever it is asked for. update() compares the resulting tint with the
 * current fade target each frame, so a change of a flag, a canvas group or a colour is noticed
 * without any call. A derived control that overrides onEnable, update or onPointerDown has to call
 * the version here as well, or it loses its tinting, its press tracking or its selection.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ColorBlock::describe(StructFields<ColorBlock>& f) {
  f.field("normalColor", &ColorBlock::normalColor);
  f.field("highlightedColor", &ColorBlock::highlightedColor);
  f.field("pressedColor", &ColorBlock::pressedColor);
  f.field("disabledColor", &ColorBlock::disabledColor);
  f.field("colorMultiplier", &ColorBlock::colorMultiplier);
  f.field("fadeDuration", &ColorBlock::fadeDuration);
}

namespace {
const RegisterEnum<SelectableTransition> transitionNames({"None", "ColorTint"});

// Registered as "SelectableControl": scene files name the game's own Selectable (a look target) "Selectable".
const ComponentClass<Selectable> registration("SelectableControl", [](auto& c) {
  c.field("interactable", &Selectable::interactable);
  c.field("transition", &Selectable::transition);
  c.field("colors", &Selectable::colors);
  c.field("targetGraphic", &Selectable::targetGraphic);
});
}  // namespace

bool Selectable::isInteractable() const { return interactable && CanvasGroup::resolve(object()).interactable; }

// The order of the tests is the priority. A press held while the control becomes non-interactable
// stays in the set, so the control shows as pressed again if it is allowed back before the
// release.
Selectable::State Selectable::currentState() const {
  if (!isInteractable()) return State::Disabled;
  if (isPressed()) return State::Pressed;
  if (!hoveredBy_.empty()) return State::Highlighted;
  return State::Normal;
}

Color Selectable::targetTint() const {
  if (transition != SelectableTransition::ColorTint) return Color(1);
  switch (currentState()) {
    case State::Normal:
      return colors.normalColor * colors.colorMultiplier;
    case State::Highlighted:
      return colors.highlightedColor * colors.colorMultiplier;
    case State::Pressed:
      return colors.pressedColor * colors.colorMultiplier;
    case State::Disabled:
      return colors.disabledColor * colors.colorMultiplier;
  }
  return Color(1);
}

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = object().getComponent<Graphic>();
}

void Selectable::onEnable() { applyTransitionNow(); }

void Selectable::onDisable() {
  pressedBy_.clear();
  hoveredBy_.clear();
  if (Graphic* g = targetGraphic.get()) g->setTint(Color(1));
  // A hidden control gives the keyboard focus up: left selected, a press on it once shown again
  // would select nothing new and so never focus it.
  if (EventSystem* es = EventSystem::current(); es && es->selected() == &object()) es->setSelected(nullptr);
}

void Selectable::applyTransitionNow() {
  fadeFrom_ = fadeTo_ = targetTint();
  fadeTime_ = fadeLength_ = 0;
  if (Graphic* g = targetGraphic.get()) g->setTint(fadeTo_);
}

void Selectable::update() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  const Color wanted = targetTint();
  // Compared with the fade's target, not with the tint on show, so a running fade is not restarted
  // every frame. A change midway fades from the tint reached so far.
  if (wanted != fadeTo_) {
    fadeFrom_ = g->tint();
    fadeTo_ = wanted;
    fadeTime_ = 0;
    fadeLength_ = std::max(colors.fadeDuration, 0.0f);
  }
  // A zero length skips this branch, which avoids dividing by zero. Halfway through a 0.1 second
  // fade, t is 0.5.
  if (fadeTime_ < fadeLength_) {
    fadeTime_ += Time::unscaledDeltaTime();
    const float t = std::min(fadeTime_ / fadeLength_, 1.0f);
    g->setTint(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
  } else {
    g->setTint(fadeTo_);
  }
}

void Selectable::onPointerDown(PointerEventData& event) {
  if (!isInteractable()) return;
  pressedBy_.insert(event.pointerId);
  if (EventSystem* es = EventSystem::current()) es->setSelected(&object());
}

// Not gated by isInteractable(): a control disabled during a press must still forget the pointer.
void Selectable::onPointerUp(PointerEventData& event) { pressedBy_.erase(event.pointerId); }

void Selectable::onPointerEnter(PointerEventData& event) { hoveredBy_.insert(event.pointerId); }

void Selectable::onPointerExit(PointerEventData& event) { hoveredBy_.erase(event.pointerId); }

}  // namespace engine
