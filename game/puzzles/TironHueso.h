#pragma once
// TironHueso: the short spring tug a shotgun hit gives a bone of an enemy's body: the bone is pulled
// toward a point up to `fuerza` metres past the hit along the shot, never past the first static
// surface behind it, for a tenth of a second. The spring's anchor object is made at the first tug and
// kept. Both enemies' bone components hold one.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Component;
class RigidBody;
class SpringJoint;
}  // namespace engine

class TironHueso {
 public:
  static constexpr float kAlcance = 100;    // metres searched for the surface behind the bone
  static constexpr float kResorte = 750;    // newtons per metre
  static constexpr float kDuracion = 0.1f;  // seconds the bone is pulled
  inline static const char* const kNombreObjeto = "Tiron del hueso";

  // Connects the spring to `cuerpo` for the tug; false when no static surface lies within reach (the
  // bone is then left alone). The owner lets go after kDuracion with Soltar.
  bool Tirar(engine::Component& duenio, engine::RigidBody* cuerpo, const engine::Vec3& origen,
             const engine::Vec3& direccion, float fuerza, const engine::Vec3& posicion_hueso);
  void Soltar();
  engine::SpringJoint* Resorte() const { return resorte_.get(); }

 private:
  engine::Ref<engine::SpringJoint> resorte_;
};
