#pragma once
// Scrollbar: a handle that slides along a track. `value` (0 to 1) is the handle's place, `size`
// (0 to 1) its share of the track. Dragging the handle moves the value; pressing the track jumps the
// handle's middle to the pointer.
#include "engine/scene/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  Ref<RectTransform> handleRect;  // its parent is the track
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  SceneEventOf<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);  // clamped to 0 ... 1; fires onValueChanged when it changed
  void setValueWithoutNotify(float v);
  float size() const { return size_; }
  void setSize(float s);

  void onEnable() override;
  void update() override;
  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;

 private:
  friend struct ScrollbarFields;
  void set(float v, bool notify);
  void updateVisuals();
  void dragTo(const Vec2& screen);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
  float size_ = 0.2f;
  Vec2 offset_{0};  // grip point relative to the handle's middle, track units
};

}  // namespace engine
