#pragma once
// PZ_5_Arma: the shotgun. So far only what the shoot button reads.
#include "game/interaction/IT_Recogible.h"

class PZ_5_Arma : public IT_Recogible {
 public:
  bool Cargada = false;  // loaded; a shot clears it
};
