#pragma once
// UI_Gancho: the lower-the-claw button. Lit each time its object is shown.
#include "game/player/UI_Boton.h"

class UI_Gancho : public UI_Boton {
 public:
  void onEnable() override;
};
