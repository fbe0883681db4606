#pragma once
// PZ_Bateria: the battery that powers the lever; recognised by its exact kind.
#include "game/interaction/IT_Recogible.h"

class PZ_Bateria : public IT_Recogible {
 public:
  void onEnable() override;
};
