#pragma once
// QZ_CopiarTransform: keeps its object at its target's position (rotation and scale are its own),
// after every update of the frame so that it follows where the target ended up.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class QZ_CopiarTransform : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> objetivo;

  void lateUpdate() override;
};
