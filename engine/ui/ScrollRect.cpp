/*
 * Turns drags, gliding and scroll bar moves into changes of the content's anchored position.
 * Content and view are compared as boxes in the viewport's local space, and offsetFor() gives the
 * correction that brings the content back inside its limits. During a drag onDrag() places the
 * content and lateUpdate() measures its speed; afterwards lateUpdate() springs it back or lets it
 * glide. The scroll bars are updated last, with linking_ set so that their events do not move the
 * content again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

const RegisterEnum<ScrollMovement> movementNames({"Unrestricted", "Elastic", "Clamped"});

const ComponentClass<ScrollRect> registration("ScrollRect", [](auto& c) {
  c.field("content", &ScrollRect::content);
  c.field("viewport", &ScrollRect::viewport);
  c.field("horizontal", &ScrollRect::horizontal);
  c.field("vertical", &ScrollRect::vertical);
  c.field("movementType", &ScrollRect::movementType);
  c.field("elasticity", &ScrollRect::elasticity);
  c.field("inertia", &ScrollRect::inertia);
  c.field("decelerationRate", &ScrollRect::decelerationRate);
  c.field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
  c.field("verticalScrollbar", &ScrollRect::verticalScrollbar);
});

// How far content pulled `overStretch` past its edge is drawn: less and less as it is pulled further.
float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it, and keeps the sign. A pull of 100 in a view of 200
  // gives (1 - 1 / 1.275) * 200, about 43.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Speeds below this many canvas units per second count as stopped.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return object().getComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  Bounds b;
  if (const RectTransform* v = viewRect()) {
    const Rect r = v->rect();
    b.min = {r.x, r.y};
    b.max = {r.x + r.width, r.y + r.height};
  }
  return b;
}

// The content's rectangle in the viewport's space, widened to the viewport's size around the content's
// pivot when it is smaller, so that small content rests where its pivot puts it.
ScrollRect::Bounds ScrollRect::contentBounds() const {
  Bounds b;
  const RectTransform* c = content.get();
  const RectTransform* v = viewRect();
  if (!c || !v) return b;
  Vec3 corners[4];
  c->worldCorners(corners);
  // The corners call laid out the content and its parents; the viewport is a separate reference,
  // so it is laid out before its matrix is read.
  v->layout();
  const Mat4 toView = v->transform().worldToLocal();
  // Starts inside out, so that the first corner sets both ends.
  b.min = Vec2(1e30f);
  b.max = Vec2(-1e30f);
  for (const Vec3& corner : corners) {
    const Vec2 p(toView * Vec4(corner, 1));
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  const Vec2 viewSize = viewBounds().size();
  Vec2 size = b.size();
  Vec2 centre = (b.min + b.max) * 0.5f;
  const Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = viewSize[a] - size[a];
    if (excess > 0) {
      // Grows the box away from the pivot. With a view 100 high, content from -10 to 50 and pivot
      // 1, excess is 40 and the centre moves from 20 to 0: the box becomes -50 to 50 and its top
      // edge stays put.
      centre[a] -= excess * (pivot[a] - 0.5f);
      size[a] = viewSize[a];
    }
  }
  b.min = centre - size * 0.5f;
  b.max = centre + size * 0.5f;
  return b;
}

Vec2 ScrollRect::offsetFor(const Vec2& delta) const {
  Vec2 offset(0);
  if (movementType == ScrollMovement::Unrestricted) return offset;
  const Bounds c = contentBounds(), v = viewBounds();
  const bool allowed[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!allowed[a]) continue;
    const float lo = c.min[a] + delta[a], hi = c.max[a] + delta[a];
    // A gap at the lower edge: with the view from -50 to 50 and content from -60 to 200, a delta
    // of 20 puts lo at -40, so the offset is -10. The content box is at least as large as the
    // view, so a gap opens on one side at a time.
    if (lo > v.min[a]) {
      offset[a] = v.min[a] - lo;
    } else if (hi < v.max[a]) {
      offset[a] = v.max[a] - hi;
    }
  }
  return offset;
}

void ScrollRect::setContentPosition(const Vec2& anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  const Vec2 p(horizontal ? anchored.x : current.x, vertical ? anchored.y : current.y);
  // Skipping equal positions avoids raising RectTransform's change count for nothing.
  if (p != current) c->setAnchoredPosition(p);
}

float ScrollRect::normalized(int a) const {
  const Bounds c = contentBounds(), v = viewBounds();
  const float hidden = c.size()[a] - v.size()[a];
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0) return v.min[a] > c.min[a] ? 1.0f : 0.0f;
  // With content 300 long, a view of 100 and 50 hidden below, this is 50 / 200 = 0.25. Content
  // pulled past an edge gives values outside 0 to 1.
  return (v.min[a] - c.min[a]) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const { return {normalized(0), normalized(1)}; }

// The inverse of normalized(): finds where the content's lower edge must be and shifts the content
// by the difference. It writes the position directly, so it also works on an axis whose dragging
// is off.
void ScrollRect::setNormalized(float value, int a) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds cb = contentBounds(), vb = viewBounds();
  const float hidden = cb.size()[a] - vb.size()[a];
  const float wantedMin = vb.min[a] - value * hidden;
  const float move = wantedMin - cb.min[a];
  // Tiny differences are dropped, and then the velocity is left alone as well.
  if (std::abs(move) <= 0.01f) return;
  Vec2 p = c->anchoredPosition();
  p[a] += move;
  c->setAnchoredPosition(p);
  velocity_[a] = 0;
}

void ScrollRect::setNormalizedPosition(const Vec2& p) {
  setNormalized(p.x, 0);
  setNormalized(p.y, 1);
}
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalized(v, 0); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalized(v, 1); }

void ScrollRect::onEnable() {
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // Remembers the bar listened to, so that onDisable() removes the listener from that one even
    // if the public field has changed since.
    listenedHorizontal_ = h;
    horizontalListener_ = h->onValueChanged.addListener([this](const float& v) {
      if (!linking_) setNormalized(v, 0);
    });
  }
  if (Scrollbar* s = verticalScrollbar.get()) {
    listenedVertical_ = s;
    verticalListener_ = s->onValueChanged.addListener([this](const float& v) {
      if (!linking_) setNormalized(v, 1);
    });
  }
}

void ScrollRect::onDisable() {
  if (Scrollbar* h = listenedHorizontal_.get()) h->onValueChanged.removeListener(horizontalListener_);
  if (Scrollbar* s = listenedVertical_.get()) s->onValueChanged.removeListener(verticalListener_);
  listenedHorizontal_.reset();
  listenedVertical_.reset();
  dragging_ = false;
  velocity_ = Vec2(0);
}

// A press stops gliding content at once, before it is known whether a drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData& /*event*/) { velocity_ = Vec2(0); }

void ScrollRect::onBeginDrag(PointerEventData& event) {
  const RectTransform* v = viewRect();
  RectTransform* c = content.get();
  if (!v || !c || !v->screenToLocal(event.position, pointerStart_)) return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
  const RectTransform* v = viewRect();
  RectTransform* c = content.get();
  Vec2 local;
  if (!dragging_ || !v || !c || !v->screenToLocal(event.position, local)) return;
  // Measured from the start of the drag rather than from the last frame, so limits applied on the
  // way do not add up and the content stays matched to the pointer.
  Vec2 position = contentStart_ + (local - pointerStart_);
  // offsetFor() expects a move from where the content is now, hence the subtraction.
  const Vec2 offset = offsetFor(position - c->anchoredPosition());
  position += offset;
  // The position now sits exactly at the limit; Elastic gives back part of the overshoot. A pull
  // of 100 past the edge in a view of 200 shows as about 43.
  if (movementType == ScrollMovement::Elastic) {
    const Vec2 viewSize = viewBounds().size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= rubberDelta(offset[a], viewSize[a]);
  }
  setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& /*event*/) { dragging_ = false; }

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vec2 offset = offsetFor(Vec2(0));
  if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0)) && dt > 0) {
    const Vec2 start = c->anchoredPosition();
    Vec2 position = start;
    for (int a = 0; a < 2; ++a) {
      if (movementType == ScrollMovement::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        // The target is the edge itself. The speed carries over between frames through velocity_,
        // so a glide that runs past the edge flows into the spring.
        position[a] = math::smoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[a]) < kRestSpeed) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    // The move has not been applied yet, so it is passed as the delta. This also pulls content
    // back after a change of size.
    if (movementType == ScrollMovement::Clamped) position += offsetFor(position - start);
    setContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 speed = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends toward the frame's speed so one jerky frame does not decide the glide: a dt of 0.02
    // gives a weight of 0.2, capped at 1 for long frames.
    velocity_ += (speed - velocity_) * std::min(dt * 10, 1.0f);
  }
  // Recorded outside drags too, so a drag's first frame has a valid position to compare with.
  previousPosition_ = c->anchoredPosition();
  updateScrollbars();
}

void ScrollRect::updateScrollbars() {
  const Bounds cb = contentBounds(), vb = viewBounds();
  const Vec2 offset = offsetFor(Vec2(0));
  Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
  // setValue() fires its event right away; unguarded, the listener would zero the velocity and
  // snap content pulled past its edge back to it.
  linking_ = true;
  for (int a = 0; a < 2; ++a) {
    Scrollbar* bar = bars[a];
    if (!bar) continue;
    // The visible share of the content: a view of 100 over content of 400 gives 0.25, and pulling
    // it 20 past the edge shrinks the handle to 0.2.
    const float size =
        cb.size()[a] > 0 ? std::clamp((vb.size()[a] - std::abs(offset[a])) / cb.size()[a], 0.0f, 1.0f) : 1.0f;
    bar->setSize(size);
    bar->setValue(normalized(a));
  }
  linking_ = false;
}

}  // namespace engine
