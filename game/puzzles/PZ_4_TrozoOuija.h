#pragma once
// PZ_4_TrozoOuija: a loose piece of the ouija board; the board numbers its pieces before the first
// frame.
#include <cstdint>

#include "game/interaction/IT_Recogible.h"

class PZ_4_TrozoOuija : public IT_Recogible {
 public:
  std::int32_t numeroTrozo = 0;  // which slot of the board shows this piece

  void update() override;
};
