#pragma once
// CD_Conducto: a vent grate the player pushes loose: five pushes shift it by `cambioPosicion` each,
// the sixth throws it (its collider onto the Fantasma layer, its body dynamic), and 0.3 s later it
// becomes solid and clangs.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SceneObject;
}  // namespace engine

class CD_Conducto : public IT_Interactivo {
 public:
  static constexpr std::int32_t pasosMaximos = 5;
  static constexpr float kEsperaAterrizaje = 0.3f;
  static constexpr float kVolumen = 0.225f;

  engine::Ref<engine::SceneObject> colliderFisico;  // holds the grate's physical collider
  engine::Ref<engine::RigidBody> rigibody;
  engine::Vec3 cambioPosicion{0};                // world units per push
  engine::Ref<engine::BoxCollider> boxCollider;  // a trigger until the grate lands

  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override { VisibleParaMano = !caido; }

  std::int32_t Pasos() const { return pasos; }
  bool Caido() const { return caido; }
  void AlColisionar();

 private:
  std::int32_t pasos = 0;
  bool caido = false;
};
