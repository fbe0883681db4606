#pragma once
// Slider: a value between minValue and maxValue that a pointer sets by pressing or dragging along
// the slider. The fill rectangle stretches from the start to the value (or, when the fill is a Filled
// image, its fillAmount follows) and the handle sits at the value; both are laid out through their
// anchors inside their parents. Pressing the handle keeps the grip point under the pointer; pressing
// elsewhere jumps there.
#include "engine/scene/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SceneEventOf<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds, with wholeNumbers), updates the visuals and fires onValueChanged when the
  // value changed.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float v);

  void onEnable() override;
  void update() override;
  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;

 private:
  friend struct SliderFields;
  float clamp(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void updateDrag(const PointerEventData& event);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
  Vec2 offset_{0};
};

}  // namespace engine
