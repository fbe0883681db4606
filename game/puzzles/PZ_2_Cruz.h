#pragma once
// PZ_2_Cruz: the cross that is shown to the mirror; recognised by its exact kind.
#include "game/interaction/IT_Recogible.h"

class PZ_2_Cruz : public IT_Recogible {
 protected:
  void AlEmpezar() override;
};
