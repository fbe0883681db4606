#pragma once
// LadderScriptNew: the ladder climber whose button toggles the climb, for volumes tagged as the
// player is; it has no capsule of its own to switch.
#include "game/player/LadderScript.h"

class LadderScriptNew : public LadderScript {
 public:
  void ButtonObj() override { buttonpressed = !buttonpressed; }

 protected:
  bool EsEscalera(const engine::Collider& other) const override;
  bool UsaCapsula() const override { return false; }
};
