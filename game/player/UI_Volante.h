#pragma once
// UI_Volante: the steering-wheel button. Lit while a drone (of any drone kind) is in view.
#include "engine/core/Object.h"
#include "game/player/UI_Boton.h"

class JG_Vision;

class UI_Volante : public UI_Boton {
 public:
  engine::Ref<JG_Vision> vision;

  void update() override;
};
