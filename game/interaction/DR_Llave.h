#pragma once
// DR_Llave: a door key. Doors whose key sample is a DR_Llave open for any DR_Llave carried; the drone's
// magnet can pick it up. Its hand prompt shows once it has taken its place.
#include "game/interaction/IT_Recogible.h"

class DR_Llave : public IT_Recogible {
 protected:
  void AlEmpezar() override;
};
