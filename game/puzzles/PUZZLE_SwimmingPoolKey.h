#pragma once
// PUZZLE_SwimmingPoolKey: the key of the pool level. A carryable item whose hand prompt shows whenever
// it is enabled; what it opens is the scene's choice (a door with it as its key sample).
#include "game/interaction/IT_Recogible.h"

class PUZZLE_SwimmingPoolKey : public IT_Recogible {
 public:
  void onEnable() override;
};
