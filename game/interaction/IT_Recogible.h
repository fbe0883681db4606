#pragma once
// IT_Recogible: the base of every item the player can carry (keys, tapes, the phone, the shotgun, the
// drone, puzzle pieces). So far only the class exists, so that the holder and the buttons can test for
// its kinds; picking up, dropping, landing noises and spawn spots are still to come.
#include "game/interaction/IT_Interactivo.h"

class IT_Recogible : public IT_Interactivo {
 public:
  // Carryable items have a creation step of their own: they keep the applied button set.
  void awake() override;
};
