#pragma once
// SpawnBearTrap: when a scene event asks (spawnCapCan), after a random 0.5 to 4 s it may drop a bear
// trap at its spot, with the chance `_percentSpawn`. Each call runs on its own, so calls in quick
// succession may each drop one.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

class SpawnBearTrap : public engine::Component {
 public:
  static constexpr float kVolumen = 0.3f;

  float _percentSpawn = 0;                   // chance, 0 to 1, that a call places a trap
  std::shared_ptr<engine::Template> capcan;  // the trap
  engine::Ref<engine::SceneObject> spawnCapcan;
  engine::Vec3 spawnCapcanV{0, 0, 0};  // where the last trap went

  void spawnCapCan();

 private:
  engine::Routine spawnCapCoro();
};
