#pragma once
// UI_Mano: the hand button. Lit while the object in view asks for it (VisibleParaMano).
#include "engine/core/Object.h"
#include "game/player/UI_Boton.h"

class JG_Vision;

class UI_Mano : public UI_Boton {
 public:
  engine::Ref<JG_Vision> vision;

  void update() override;
};
