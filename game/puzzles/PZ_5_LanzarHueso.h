#pragma once
// PZ_5_LanzarHueso: a bone of the first enemy's body that a shotgun hit yanks away from the shooter with a short
// spring tug (see TironHueso).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/puzzles/TironHueso.h"

namespace engine {
class RigidBody;
class SpringJoint;
}  // namespace engine

class PZ_5_LanzarHueso : public engine::Component {
 public:
  // `fuerza`: metres past the hit point the bone is pulled to (the shotgun passes 3).
  void Disparar(engine::Vec3 origen, engine::Vec3 direccion, float fuerza, engine::Vec3 posicion_hueso);
  void Desenganchar();

  engine::RigidBody* Cuerpo() const { return cuerpo.get(); }
  engine::SpringJoint* Resorte() const { return muelle.Resorte(); }

  void awake() override;

 private:
  engine::Ref<engine::RigidBody> cuerpo;
  TironHueso muelle;
};
