#pragma once
// EN_Ojos: keeps a pair of eyes turned toward `mirada`, their local X axis pointing at it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

class EN_Ojos : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mirada;
  void update() override;
};
