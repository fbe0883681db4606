#pragma once
// UI_Indicador: a button that is lit each time its object is shown, whatever the player holds.
#include "game/player/UI_Boton.h"

class UI_Indicador : public UI_Boton {
 public:
  void onEnable() override;
};
