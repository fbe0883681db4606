#pragma once
// UI_Celular: the call button. Lit while the holder holds the mobile phone and the call has not yet
// been made.
#include "engine/core/Object.h"
#include "game/player/UI_Boton.h"

class PZ_1_Celular;

class UI_Celular : public UI_Boton {
 public:
  engine::Ref<PZ_1_Celular> celular;  // the scene's mobile phone

  void update() override;
};
