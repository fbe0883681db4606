#pragma once
// ORL_Ragdoll: the second enemy's knock-down, the twin of EN_Ragdoll with its own text.
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/EN_VisionOrl.h"

class ORL_Ragdoll : public EN_RagdollEnemigo<EN_EnemigoOrl, EN_VisionOrl> {
 public:
  inline static const std::string kPrefijo = "La enemiga queda fuera de combate durante ";

 protected:
  const std::string& Prefijo() const override { return kPrefijo; }
  void PedirReaparicion() override;
};
