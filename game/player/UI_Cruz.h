#pragma once
// UI_Cruz: the cross button. Lit while the player looks at a mirror that has not been thrown, holding
// that mirror's own cross.
#include "engine/core/Object.h"
#include "game/player/UI_Boton.h"

class JG_Vision;

class UI_Cruz : public UI_Boton {
 public:
  // Finds the scene's view ray.
  void awake() override;
  void update() override;

 private:
  engine::Ref<JG_Vision> vision_;
};
