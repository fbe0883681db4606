#pragma once
// TEVRA_StartKey: the start key; like any item it can be a door's key sample. A carryable item whose hand prompt shows
// whenever it is enabled.
#include "game/interaction/IT_Recogible.h"

class TEVRA_StartKey : public IT_Recogible {
 public:
  void onEnable() override;
};
