#pragma once
// SmoothMovementOA: makes its object trail another: every physics step it closes the share `t` of the
// remaining distance and turn to `target`, whatever the frame rate.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SmoothMovementOA : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float t = 0.1f;  // 0 to 1

  void fixedUpdate() override;
};
