#pragma once
// PZ_1_Codigo: the safe's code, a carried note; the safe recognises it by its exact kind.
#include "game/interaction/IT_Recogible.h"

class PZ_1_Codigo : public IT_Recogible {
 protected:
  void AlEmpezar() override;
};
