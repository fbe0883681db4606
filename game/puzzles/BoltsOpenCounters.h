#pragma once
// BoltsOpenCounters: counts the bolts that hold one hatch; each bolt spot adds one.
#include <cstdint>

#include "game/interaction/IT_Interactivo.h"

class BoltsOpenCounters : public IT_Interactivo {
 public:
  std::int32_t boltsAmount = 0;  // bolts counted since the last completion
};
