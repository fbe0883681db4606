#pragma once
// RectTransform: the rectangle of a widget, laid out inside its parent's rectangle.
//
// Units. A root canvas maps one canvas unit to scaleFactor pixels and puts its own rectangle over the
// whole screen, so the world space of a canvas tree is screen pixels (x right, y up, z toward the
// viewer ignored) and widget sizes are canvas units. Rotation and scale come from the object's
// Transform.
//
// Layout. The anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; the rectangle's
// size is the anchors' span of the parent plus sizeDelta; the pivot (fractions of the rectangle) sits
// at anchoredPosition from the anchor reference point, which is the point of the anchors' span at the
// pivot's fractions. The transform's local x and y follow from that; setting the transform's
// position (localPosition, position) moves the anchored position to match, so either way of moving a
// widget works. Every query lays the rectangle and its parents out first.
//
// Sibling order is child order: later siblings are drawn over earlier ones.
#include "engine/core/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void setAnchorMin(const Vec2& v);
  void setAnchorMax(const Vec2& v);
  void setPivot(const Vec2& v);
  void setSizeDelta(const Vec2& v);
  void setAnchoredPosition(const Vec2& v);

  // The rectangle in its own local space (canvas units, relative to the pivot).
  Rect rect() const;
  // The four corners in world space (screen pixels for a canvas tree): bottom left, top left, top
  // right, bottom right.
  void worldCorners(Vec3 out[4]) const;

  // Screen pixels to this rectangle's local plane; false when the rectangle is seen edge on.
  bool screenToLocal(const Vec2& screen, Vec2& local) const;
  Vec2 localToScreen(const Vec2& local) const;

  // The RectTransform of the parent object, or null.
  RectTransform* parentRect() const;
  // The first enabled Canvas on this object or a parent, or null.
  Canvas* canvas() const;

  // Brings the transform in line with the layout (and adopts a position set through the transform
  // since the last layout). Runs when the component wakes, so moves made after that are kept.
  void layout() const;

  void awake() override;

  // Counts changes made through the setters anywhere, so that layouts know to run again.
  static std::uint64_t changes();

 private:
  friend struct RectTransformFields;
  friend class Canvas;
  Vec2 anchorReference() const;
  Canvas* drivingCanvas() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{0, 0};
  mutable Vec2 applied_{0, 0};  // the local x, y last written to the transform
  mutable bool laidOut_ = false;
};

// Helpers for screen points and rectangles of overlay canvases (no camera is involved).
namespace RectTransformUtility {
bool screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& screen, Vec2& local);
bool screenPointToWorldPointInRectangle(const RectTransform& rect, const Vec2& screen, Vec3& world);
bool rectangleContainsScreenPoint(const RectTransform& rect, const Vec2& screen);
}  // namespace RectTransformUtility

}  // namespace engine
