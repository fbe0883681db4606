#pragma once
// PZ_3_Moneda: a coin from the coin machine; it pays for one use of the claw machine.
#include "game/interaction/IT_Recogible.h"

class PZ_3_Moneda : public IT_Recogible {
 protected:
  void AlEmpezar() override;
};
