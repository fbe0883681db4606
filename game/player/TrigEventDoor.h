#pragma once
// TrigEventDoor: a volume that fires its scene event when the player enters it.
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Collider;
}

class TrigEventDoor : public engine::Component {
 public:
  engine::SceneEvent eventForInteraction;

  void onTriggerEnter(engine::Collider& other) override;
};
