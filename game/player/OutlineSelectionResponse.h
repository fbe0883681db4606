#pragma once
// OutlineSelectionResponse: draws the selected object's outline at full width.
#include "engine/scene/Component.h"
#include "game/player/SelectionResponse.h"

class OutlineSelectionResponse : public engine::Component, public SelectionResponse {
 public:
  static constexpr float kAnchoSeleccion = 10;  // pixels

  void OnSelect(engine::SceneObject& selection) override;
  void OnDeselect(engine::SceneObject& selection) override;
};
