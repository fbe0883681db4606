#pragma once
// LeverControl_Item: a lever handle for the lever placement spot. A carryable item whose hand prompt shows whenever it
// is enabled.
#include "game/interaction/IT_Recogible.h"

class LeverControl_Item : public IT_Recogible {
 public:
  void onEnable() override;
};
