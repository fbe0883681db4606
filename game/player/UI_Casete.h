#pragma once
// UI_Casete: the tape button. Lit while the holder holds a cassette tape.
#include "game/player/UI_Boton.h"

class UI_Casete : public UI_Boton {
 public:
  void update() override;
};
