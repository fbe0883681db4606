/*
 * Turns pointer positions and values set from code into one clamped number, and lays out the fill
 * and handle from it. A press or drag goes through updateDrag, which finds the fraction along the
 * track, then setNormalizedValue, which maps it onto the limits, and ends in set(), the one place
 * that fires the event. axis() and reversed() reduce the four directions to a vector index and a
 * flip, so the layout and the pointer code share the same arithmetic.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

struct SliderFields {
  static void describe(ClassBuilder<Slider>& c) {
    c.base<Selectable>();
    c.field("fillRect", &Slider::fillRect);
    c.field("handleRect", &Slider::handleRect);
    c.field("direction", &Slider::direction);
    c.field("minValue", &Slider::minValue);
    c.field("maxValue", &Slider::maxValue);
    c.field("wholeNumbers", &Slider::wholeNumbers);
    c.field("value", &Slider::value_);
    c.field("onValueChanged", &Slider::onValueChanged);
  }
};

namespace {
const RegisterEnum<SliderDirection> directionNames({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
const ComponentClass<Slider> registration("Slider", SliderFields::describe);

// The rectangle a part moves in: its parent's.
RectTransform* container(const Ref<RectTransform>& part) { return part ? part->parentRect() : nullptr; }
}  // namespace

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The limits may be given in either order, but std::clamp needs the lower one first.
float Slider::clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

// Equal limits would divide by zero, so they count as 0. Swapped limits work: from 10 to 0, a
// value of 2.5 gives -7.5 / -10 = 0.75.
float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float v) { setValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }
void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  const float clamped = clamp(v);
  const bool changed = clamped != value_;
  value_ = clamped;
  updateVisuals();
  // Fired last, so a listener that reads the slider finds the new value and layout.
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo(0), hi(1);
    Image* image = fill->object().getComponent<Image>();
    // A filled image keeps its anchors across the whole parent and is cut by fillAmount instead;
    // shrinking both would apply the value twice.
    if (image && image->type == ImageType::Filled) {
      image->fillAmount = n;
    } else if (reversed()) {
      lo[a] = 1 - n;
    } else {
      hi[a] = n;
    }
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo(0), hi(1);
    // Equal anchors pin the handle to one point along the axis, while across it they span the
    // parent.
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
  }
}

void Slider::onEnable() {
  Selectable::onEnable();
  value_ = clamp(value_);
  updateVisuals();
}

// Limits written directly (minValue, maxValue, wholeNumbers) take effect here, without an event.
void Slider::update() {
  Selectable::update();
  const float clamped = clamp(value_);
  if (clamped != value_) value_ = clamped;
  updateVisuals();
}

void Slider::updateDrag(const PointerEventData& event) {
  RectTransform* area = container(handleRect);
  if (!area) area = container(fillRect);
  if (!area) return;
  const int a = axis();
  const Rect r = area->rect();
  const float length = a == 0 ? r.width : r.height;
  Vec2 local;
  if (length <= 0 || !area->screenToLocal(event.position, local)) return;
  local -= Vec2(r.x, r.y);
  // On a track 200 long, a pointer at 150 gripping the handle 10 past its pivot gives t = 0.7, or
  // 0.3 when reversed.
  const float t = std::clamp((local[a] - offset_[a]) / length, 0.0f, 1.0f);
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (!isInteractable()) return;
  // Cleared first, so that a press outside the handle does not reuse the grip of an earlier drag.
  offset_ = Vec2(0);
  RectTransform* handle = handleRect.get();
  Vec2 inHandle;
  if (handle && RectTransformUtility::rectangleContainsScreenPoint(*handle, event.position) &&
      handle->screenToLocal(event.position, inHandle)) {
    // Grip the handle where it was pressed; its pivot is the value's point.
    offset_ = inHandle;
  } else {
    updateDrag(event);
  }
}

void Slider::onDrag(PointerEventData& event) {
  if (isInteractable()) updateDrag(event);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

}  // namespace engine
