#pragma once
// PZ_1_BotonDiamante: the diamond of the safe, also the tool of the bolt spots. A carryable item whose hand prompt
// shows whenever it is enabled; spots recognise it by its exact class.
#include "game/interaction/IT_Recogible.h"

class PZ_1_BotonDiamante : public IT_Recogible {
 public:
  void onEnable() override;
};
