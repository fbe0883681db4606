#pragma once
// UI_DejarCaer: the drop button. Lit while the holder holds anything (carried or in use).
#include "game/player/UI_Boton.h"

class UI_DejarCaer : public UI_Boton {
 public:
  void update() override;
};
