#pragma once
// UI_Disparar: the shoot button. Lit while the carried item is the shotgun and it is loaded.
#include "game/player/UI_Boton.h"

class UI_Disparar : public UI_Boton {
 public:
  void update() override;
};
