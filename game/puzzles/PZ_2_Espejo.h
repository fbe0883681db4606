#pragma once
// PZ_2_Espejo: the mirror that is thrown off the wall by its cross. So far only what the cross button
// reads.
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

class PZ_2_Cruz;

class PZ_2_Espejo : public IT_Interactivo {
 public:
  bool _lanzado = false;        // this mirror has been thrown
  engine::Ref<PZ_2_Cruz> cruz;  // the cross this mirror reacts to
};
