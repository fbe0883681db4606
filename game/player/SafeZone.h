#pragma once
// SafeZone: a volume that plays an animator state from its start when the player enters it.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class SafeZone : public engine::Component {
 public:
  inline static const std::string kEstado = "SafeTP";

  engine::Ref<engine::Animator> myAnimator;
  std::string safeTP = kEstado;

  void onTriggerEnter(engine::Collider& other) override;
};
