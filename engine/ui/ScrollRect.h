#pragma once
// ScrollRect: a scroll view. Dragging inside the viewport moves `content` (a child of the viewport)
// along the allowed axes. normalizedPosition is 0 with the content's left or bottom edge at the
// viewport's and 1 with its right or top edge at the viewport's.
//   movementType  Unrestricted: no limits; Elastic: the content may be pulled past its edges and
//                 springs back over about `elasticity` seconds; Clamped: it stops at its edges.
//   inertia       off by default; when on the content keeps gliding after a drag, its speed falling
//                 to decelerationRate of itself each second.
// Linked scroll bars show the position and size and move the content when they are moved.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's own rectangle
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds
  bool inertia = false;
  float decelerationRate = 0.135f;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(const Vec2& p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v);
  void setVerticalNormalizedPosition(float v);
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void stopMovement() { velocity_ = Vec2(0); }

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void onInitializePotentialDrag(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;

 private:
  struct Bounds {
    Vec2 min{0}, max{0};
    Vec2 size() const { return max - min; }
  };
  RectTransform* viewRect() const;
  Bounds viewBounds() const;
  Bounds contentBounds() const;
  // How far the content, moved by `delta`, would have to move back to sit inside its limits.
  Vec2 offsetFor(const Vec2& delta) const;
  void setContentPosition(const Vec2& anchored);
  void setNormalized(float v, int axis);
  float normalized(int axis) const;
  void updateScrollbars();

  bool dragging_ = false;
  Vec2 pointerStart_{0}, contentStart_{0};
  Vec2 velocity_{0};
  Vec2 previousPosition_{0};
  bool linking_ = false;  // a scroll bar is being updated from here: ignore its echo
  int horizontalListener_ = 0, verticalListener_ = 0;
  Ref<Scrollbar> listenedHorizontal_, listenedVertical_;
};

}  // namespace engine
