#pragma once
// Selectable: the base of the controls a pointer works (buttons, sliders, scroll bars, input fields).
// It follows its own state (normal, highlighted under the mouse, pressed, disabled) and tints its
// target graphic with the matching colour of `colors`, fading over colors.fadeDuration real seconds.
// A control reacts only while interactable() holds: its own flag and every canvas group above it.
// Disabled or hidden, it drops its presses and hovers and, when selected, the selection.
#include <set>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // real seconds
  static void describe(StructFields<ColorBlock>& f);
};

enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // empty: the Graphic on the same object, found when woken

  // The own flag and every canvas group above allow interaction.
  bool isInteractable() const;
  State currentState() const;
  bool isPressed() const { return !pressedBy_.empty(); }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void onSelect() override {}
  void onDeselect() override {}

 protected:
  Selectable() = default;
  // Sets the tint for the current state at once (no fade).
  void applyTransitionNow();

 private:
  Color targetTint() const;
  std::set<int> pressedBy_;  // pointer ids holding a press on this control
  std::set<int> hoveredBy_;
  Color fadeFrom_{1}, fadeTo_{1};
  float fadeTime_ = 0, fadeLength_ = 0;
};

}  // namespace engine
