#pragma once
// PieceItem: a numbered loose piece of a picture, laid on a piece board. A board renumbers the pieces
// it lists; any other piece keeps the number its scene gives it.
#include <cstdint>

#include "game/interaction/IT_Recogible.h"

class PieceItem : public IT_Recogible {
 public:
  std::int32_t numeroTrozo = 0;

 protected:
  void AlEmpezar() override;
};
