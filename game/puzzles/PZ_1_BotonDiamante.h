#pragma once
// PZ_1_BotonDiamante: the diamond inside the safe; the pantry door opens for it and consumes it. The pool
// level's bolt spots take an item of this class as their tool too.
#include "game/interaction/IT_Recogible.h"

class PZ_1_BotonDiamante : public IT_Recogible {
 public:
  void onEnable() override;
};
