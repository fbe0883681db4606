/*
 * Shows a value and a handle size, both from 0 to 1, by placing the handle's anchors within its
 * parent, the track. Code and dragging both change the value through set(), which clamps it, moves
 * the handle and then fires the event if the value differs. A press on the handle remembers where
 * it was gripped, while one elsewhere brings the handle to the pointer; drags then go through
 * dragTo().
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

struct ScrollbarFields {
  static void describe(ClassBuilder<Scrollbar>& c) {
    c.base<Selectable>();
    c.field("handleRect", &Scrollbar::handleRect);
    c.field("direction", &Scrollbar::direction);
    c.field("value", &Scrollbar::value_);
    c.field("size", &Scrollbar::size_);
    c.field("onValueChanged", &Scrollbar::onValueChanged);
  }
};

namespace {
const RegisterEnum<ScrollbarDirection> directionNames({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
const ComponentClass<Scrollbar> registration("Scrollbar", ScrollbarFields::describe);
}  // namespace

int Scrollbar::axis() const {
  return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}
bool Scrollbar::reversed() const {
  return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
  const float clamped = std::clamp(v, 0.0f, 1.0f);
  const bool changed = clamped != value_;
  value_ = clamped;
  updateVisuals();
  // Fired last, so listeners find the value and the handle already updated.
  if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  const int a = axis();
  // The handle travels over what its size leaves free. Value 0.5 with size 0.2 starts at 0.4 and
  // ends at 0.6; value 1 ends exactly at 1.
  const float start = std::clamp(value_, 0.0f, 1.0f) * (1 - size_);
  // Across the bar the anchors stay at 0 and 1, spanning the whole track.
  Vec2 lo(0), hi(1);
  if (reversed()) {
    lo[a] = 1 - start - size_;
    hi[a] = 1 - start;
  } else {
    lo[a] = start;
    hi[a] = start + size_;
  }
  handle->setAnchorMin(lo);
  handle->setAnchorMax(hi);
}

void Scrollbar::onEnable() {
  Selectable::onEnable();
  // Registered fields are bound to the members directly, bypassing the clamping setters.
  value_ = std::clamp(value_, 0.0f, 1.0f);
  size_ = std::clamp(size_, 0.0f, 1.0f);
  updateVisuals();
}

void Scrollbar::update() {
  Selectable::update();
  // Repeated each frame because direction and handleRect are public and can change without a
  // setter.
  updateVisuals();
}

void Scrollbar::dragTo(const Vec2& screen) {
  RectTransform* handle = handleRect.get();
  RectTransform* track = handle ? handle->parentRect() : nullptr;
  if (!track) return;
  const int a = axis();
  const Rect r = track->rect();
  const float length = a == 0 ? r.width : r.height;
  const float free = length * (1 - size_);
  Vec2 local;
  // A handle that fills the track has nowhere to go, and free would be a zero divisor below.
  if (free <= 0 || !track->screenToLocal(screen, local)) return;
  // Where the handle's lower end would be, from the track's lower end.
  const float lower = local[a] - offset_[a] - Vec2(r.x, r.y)[a] - length * size_ * 0.5f;
  // On a track of 200 with size 0.2, the handle is 40 long and free is 160; a pointer 100 from the
  // lower end, with no grip offset, gives lower 80 and t 0.5.
  const float t = std::clamp(lower / free, 0.0f, 1.0f);
  setValue(reversed() ? 1 - t : t);
}

void Scrollbar::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (!isInteractable()) return;
  offset_ = Vec2(0);
  RectTransform* handle = handleRect.get();
  RectTransform* track = handle ? handle->parentRect() : nullptr;
  if (!handle || !track) return;
  Vec3 corners[4];
  handle->worldCorners(corners);
  // Opposite corners average to the centre, whatever the pivot or rotation.
  const Vec2 middle = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
  Vec2 pointer, centre;
  if (RectTransformUtility::rectangleContainsScreenPoint(*handle, event.position) &&
      track->screenToLocal(event.position, pointer) && track->screenToLocal(middle, centre)) {
    // Keeping the grip offset stops the handle from jumping its centre to the pointer when the
    // drag starts.
    offset_ = pointer - centre;
  } else {
    dragTo(event.position);
  }
}

void Scrollbar::onDrag(PointerEventData& event) {
  if (isInteractable()) dragTo(event.position);
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

}  // namespace engine
