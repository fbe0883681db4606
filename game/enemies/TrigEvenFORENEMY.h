#pragma once
// TrigEvenFORENEMY: an alert zone; fires its scene event when the first enemy walks into it.
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class TrigEvenFORENEMY : public engine::Component {
 public:
  engine::SceneEvent eventColli;

  void onTriggerEnter(engine::Collider& other) override;
};
