#pragma once
// OJ_ParaTirar: a carryable item scattered at start over the throw spots, with a random heading
// within 90 degrees either way of straight ahead. It uses the registry the item base finds.
#include "game/interaction/IT_Recogible.h"

class OJ_ParaTirar : public IT_Recogible {
 public:
  void onEnable() override;

 protected:
  void AlEmpezar() override;
  void AlCrear() override;
};
