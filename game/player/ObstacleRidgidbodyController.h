#pragma once
// ObstacleRidgidbodyController: on the player root, lets him shove loose bodies: every body his
// capsule touches gets an impulse of forceMagnitude along the ground, away from him. A body straight
// above or below him (one he stands on) has no such direction and gets none.
#include "engine/scene/Component.h"

class ObstacleRidgidbodyController : public engine::Component {
 public:
  float forceMagnitude = 1;

  void onControllerColliderHit(const engine::ControllerHit& hit) override;
};
