#pragma once
// PZ_2_Cabra: the goat figure from the chest, which opens the goat door; recognised by its exact kind.
#include "game/interaction/IT_Recogible.h"

class PZ_2_Cabra : public IT_Recogible {
 protected:
  void AlEmpezar() override;
};
