#pragma once
// SecretLightPref: shows a hidden light (or whatever its event switches on) while the level flag is
// set. The event fires at start and again every frame, so what it switches on stays on.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class SecretLightPref : public engine::Component {
 public:
  std::int32_t on = 0;
  engine::SceneEvent OnEnable;

  void start() override;
  void update() override;

  // Write the light's own switch, which the start does not read: the level flag decides again at
  // the next scene start.
  void On();
  void Off();
};
