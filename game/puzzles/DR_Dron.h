#pragma once
// DR_Dron: the remote-controlled drone, carried like any item and driven from its own camera.
// So far the class, which the steering-wheel button looks for, and what the player's catch reads:
// whether it is being driven, and the stop.
#include "game/interaction/IT_Recogible.h"

class DR_Dron : public IT_Recogible {
 public:
  // Being driven; only the drone itself changes it.
  bool Usando() const { return usando_; }
  // Stops driving.
  void DejarDeManejar();

 protected:
  bool usando_ = false;
};
