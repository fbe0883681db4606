#pragma once
// InteractableEvent: fires a scene event once, before its first frame.
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class InteractableEvent : public engine::Component {
 public:
  engine::SceneEvent eventForInteraction;

  void start() override;
};
