#pragma once
// EnemyDemo: a minimal pursuer for test scenes: its navigation agent heads for the player once he is
// closer than MobDistanceRun.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class NavAgent;
class SceneObject;
}  // namespace engine

class EnemyDemo : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> player;
  float MobDistanceRun = 4;  // metres

  void start() override;
  void update() override;

 private:
  engine::Ref<engine::NavAgent> agente_;
};
