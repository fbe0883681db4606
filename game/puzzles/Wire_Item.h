#pragma once
// Wire_Item: a wire for the socket board; the board recognises it by its exact class.
#include "game/interaction/IT_Recogible.h"

class Wire_Item : public IT_Recogible {
 public:
  void onEnable() override;
};
