#pragma once
// MorvessaBook_Item: a book for the book placement spot. A carryable item whose hand prompt shows whenever it is
// enabled.
#include "game/interaction/IT_Recogible.h"

class MorvessaBook_Item : public IT_Recogible {
 public:
  void onEnable() override;
};
