#pragma once
// TPFromSecretPlaces: a volume that pulls the player out of a secret place. On his entry it waits a
// frame, shows its caption, and for 0.2 s pulls his root a fixed share of the way toward point1 at
// every physics step (it need not arrive), with his capsule off. Entries while a pull runs, and the one
// that switching his capsule back on makes, are ignored: one pull per entry.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

class TPFromSecretPlaces : public engine::Component {
 public:
  static constexpr float kSegundosTirar = 0.2f;
  static constexpr float kPaso = 0.2f;  // share of the way per physics step

  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> point1;
  engine::Ref<engine::CharacterController> player;
  bool lerpTp = false;
  std::string SpecialInfo;

  void PlayerTp();

  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine PullPlayerOut();
  bool tirando_ = false;  // from the entry to the end of the pull
};
