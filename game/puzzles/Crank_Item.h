#pragma once
// Crank_Item: a crank: the crank spots take it. A carryable item whose hand prompt shows whenever it is
// enabled; spots recognise it by its exact class.
#include "game/interaction/IT_Recogible.h"

class Crank_Item : public IT_Recogible {
 public:
  void onEnable() override;
};
