#pragma once
// Ragdollchik: switches a body's bones between animation (kinematic, no gravity) and physics. Each bone
// is a rigid body of the blockout joined to its neighbours by character joints; going limp turns them
// loose, and the recovery puts every bone back exactly on the pose it had when the body was built,
// `pelvis` and `spine` on the rest poses `rerotation` and `rerotation2`. This plain variant drives no
// enemy: its two operations are for scene events. EN_Ragdoll and ORL_Ragdoll build on it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class RigidBody;
class SceneObject;
}  // namespace engine

class Ragdollchik : public engine::Component {
 public:
  // Seconds from the body's disappearance until the recovery ends.
  static constexpr float kEsperaRecuperacion = 1;

  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::RigidBody>> huesos;
  engine::Ref<engine::SceneObject> pelvis, spine;
  engine::Ref<engine::SceneObject> rerotation, rerotation2;  // rest poses of pelvis and spine
  engine::Ref<engine::SceneObject> kestraParent;             // the body object

  bool ragdollActivo = false;
  engine::RoutineHandle rutinaDesactivar;

  virtual void Activar_Ragdoll();
  void Desactivar_Ragdoll();

  void awake() override;

 protected:
  // Every bone into physics (continuous collision, dynamic, gravity), or back under animation.
  void Fisica(bool activa);
  // Every bone on its pose at build time, then pelvis and spine on their rest poses.
  void Reposar();
  virtual engine::Routine Desactivar();
  // A routine of this component stops when its object goes inactive; one that lives under the body it
  // hides would stop its own recovery. Logs an error for such a set-up; whether it is sound.
  bool ComprobarLugar() const;

 private:
  struct Pose {
    engine::Vec3 posicion;
    engine::Quat rotacion;
  };
  std::vector<Pose> poses_;  // local rest pose of each bone, in the order of huesos
};
