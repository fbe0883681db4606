#pragma once
// Button: fires onClick when a press is released over it while it is interactable.
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  SceneEvent onClick;

  void onPointerClick(PointerEventData& event) override;
  // Clicks it from code, under the same rule.
  void press();
};

}  // namespace engine
