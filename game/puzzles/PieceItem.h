#pragma once
// PieceItem: a numbered loose piece that the player carries to a piece board or a door's puzzle spot.
// A board renumbers the pieces it lists; any other keeps the number set on its scene object.
#include <cstdint>

#include "game/interaction/IT_Recogible.h"

class PieceItem : public IT_Recogible {
 public:
  std::int32_t numeroTrozo = 0;

 protected:
  // After the base placement the hand is offered.
  void AlEmpezar() override;
};
