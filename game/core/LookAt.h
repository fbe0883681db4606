#pragma once
// LookAt: keeps its object turned toward a target.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LookAt : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;

  void update() override;
};
