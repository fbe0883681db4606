#pragma once
// PZ_1_Celular: the mobile phone that rings the house phone. So far only what the call button reads.
#include "game/interaction/IT_Recogible.h"

class PZ_1_Celular : public IT_Recogible {
 public:
  // Set once the house phone has been smashed: the phone has nothing more to call.
  bool Llamo = false;
};
