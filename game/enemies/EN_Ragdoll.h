#pragma once
// EN_Ragdoll: the first enemy's knock-down. So far the entry the shotgun calls.
#include "engine/scene/Component.h"

class EN_Ragdoll : public engine::Component {
 public:
  // Knocks the enemy down.
  virtual void Activar_Ragdoll();
};
