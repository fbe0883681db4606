#pragma once
// UI_Salir: the leave button of the item in use. Lit each time its object is shown.
#include "game/player/UI_Boton.h"

class UI_Salir : public UI_Boton {
 public:
  void onEnable() override;
};
