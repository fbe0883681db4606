#pragma once
// ORL_Ragdoll: the second enemy's knock-down. So far the entry the shotgun calls.
#include "engine/scene/Component.h"

class ORL_Ragdoll : public engine::Component {
 public:
  // Knocks the enemy down.
  virtual void Activar_Ragdoll();
};
