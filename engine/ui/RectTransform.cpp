/*
 * Works out a widget's rectangle from its parent's and keeps the object's Transform in step with
 * it. Setters and position queries go through layout(), which handles the parents first and then
 * settles the anchored position against the transform, using applied_ to notice moves made from
 * outside. On a root canvas's object the canvas drives the rectangle instead. The screen
 * conversions build on the resulting world matrix.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct RectTransformFields {
  static void describe(ClassBuilder<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin_);
    c.field("anchorMax", &RectTransform::anchorMax_);
    c.field("pivot", &RectTransform::pivot_);
    c.field("sizeDelta", &RectTransform::sizeDelta_);
    c.field("anchoredPosition", &RectTransform::anchoredPosition_);
  }
};

namespace {
const ComponentClass<RectTransform> registration("RectTransform", RectTransformFields::describe);
std::uint64_t changeCount = 1;
}  // namespace

std::uint64_t RectTransform::changes() { return changeCount; }

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = object().parent();
  return p ? p->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (SceneObject* o = &object(); o; o = o->parent())
    for (Canvas* c : o->getComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

Canvas* RectTransform::drivingCanvas() const {
  Canvas* c = object().getComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

Rect RectTransform::rect() const {
  if (Canvas* c = drivingCanvas()) c->drive(const_cast<RectTransform&>(*this));
  Vec2 parentSize(0);
  if (const RectTransform* p = parentRect()) {
    const Rect r = p->rect();
    parentSize = {r.width, r.height};
  }
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 800 * 0.5
  // + 20 = 420; a pivot of 0.5 then puts the left edge at -210.
  const Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return Vec2(0);
  const Rect r = p->rect();
  const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return Vec2(r.x, r.y) + Vec2(r.width, r.height) * fraction;
}

void RectTransform::layout() const {
  if (Canvas* c = drivingCanvas()) {
    c->drive(const_cast<RectTransform&>(*this));
    return;
  }
  // Parents first: the world matrices read after a layout include every parent's transform, so
  // those must be current too.
  if (const RectTransform* p = parentRect()) p->layout();
  const Vec2 reference = anchorReference();
  Transform& t = transform();
  const Vec3 local = t.localPosition();
  // Someone moved the transform since the last layout: the anchored position follows it.
  if (laidOut_ && Vec2(local) != applied_) anchoredPosition_ = Vec2(local) - reference;
  const Vec2 wanted = reference + anchoredPosition_;
  // Only x and y belong to the layout; the z set on the transform is kept.
  if (Vec2(local) != wanted) t.setLocalPosition({wanted, local.z});
  applied_ = wanted;
  laidOut_ = true;
}

// This first layout takes the anchored position as given and records applied_; later differences
// in the transform then count as moves.
void RectTransform::awake() {
  ++changeCount;
  layout();
}

Vec2 RectTransform::anchoredPosition() const {
  layout();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(const Vec2& v) {
  ++changeCount;
  // Adopts a pending move of the transform first. Without this, the second layout would see that
  // move and overwrite the new value with it.
  layout();
  anchoredPosition_ = v;
  layout();
}

// Changing the anchors, pivot or size keeps the anchored position and moves the transform.
void RectTransform::setAnchorMin(const Vec2& v) {
  ++changeCount;
  // Lays out with the old anchors, so that a pending move is converted against the reference point
  // it was made under. The other setters below do the same.
  layout();
  anchorMin_ = v;
  layout();
}
void RectTransform::setAnchorMax(const Vec2& v) {
  ++changeCount;
  layout();
  anchorMax_ = v;
  layout();
}
void RectTransform::setPivot(const Vec2& v) {
  ++changeCount;
  layout();
  pivot_ = v;
  layout();
}
void RectTransform::setSizeDelta(const Vec2& v) {
  ++changeCount;
  layout();
  sizeDelta_ = v;
  layout();
}

void RectTransform::worldCorners(Vec3 out[4]) const {
  layout();
  const Rect r = rect();
  const Mat4 m = transform().localToWorld();
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(corners[i], 0, 1));
}

// The canvas plane is seen straight along z, so a screen point meets the rectangle's plane where the
// plane's x and y equal the point's: a 2 by 2 solve that also holds when the depth scale is 0.
bool RectTransform::screenToLocal(const Vec2& screen, Vec2& local) const {
  layout();
  const Mat4 m = transform().localToWorld();
  const Vec2 ax(m[0]), ay(m[1]), origin(m[3]);
  // ax and ay are the local axes as seen on the screen; the determinant is 0 when they are
  // parallel or one has no length. The test below is relative to the axis lengths, so a small
  // scale alone does not fail it.
  const float det = ax.x * ay.y - ay.x * ax.y;
  // Edge on (or scaled flat): the plane's x and y axes barely span the screen.
  if (std::abs(det) <= 1e-6f * glm::length(Vec3(m[0])) * glm::length(Vec3(m[1]))) return false;
  const Vec2 d = screen - origin;
  // Cramer's rule. With axes (2, 0) and (0, 2), origin (100, 50) and screen point (110, 70), d is
  // (10, 20), det is 4 and local is (5, 10).
  local = {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
  return true;
}

Vec2 RectTransform::localToScreen(const Vec2& local) const {
  layout();
  return Vec2(transform().localToWorld() * Vec4(local, 0, 1));
}

namespace RectTransformUtility {

bool screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& screen, Vec2& local) {
  return rect.screenToLocal(screen, local);
}

bool screenPointToWorldPointInRectangle(const RectTransform& rect, const Vec2& screen, Vec3& world) {
  Vec2 local;
  if (!rect.screenToLocal(screen, local)) return false;
  // Going back through the matrix supplies the z of the rectangle's plane, which the screen point
  // lacks.
  world = Vec3(rect.transform().localToWorld() * Vec4(local, 0, 1));
  return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, const Vec2& screen) {
  Vec2 local;
  return rect.screenToLocal(screen, local) && rect.rect().contains(local);
}

}  // namespace RectTransformUtility

}  // namespace engine
