#pragma once
// PZ_5_Puerta: the padlocked door of puzzle 5. It only shows its hint until Destruir runs (bound in the
// scene to the padlock chain's shot event), which throws off the padlock and latch and counts the
// puzzle.
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class PZ_5_Puerta : public IT_Interactivo {
 public:
  static constexpr float kImpulso = 3;  // largest random speed component of the thrown parts

  engine::Ref<engine::Collider> collider;    // blocks the doorway while locked
  engine::Ref<engine::SceneObject> candado;  // the padlock
  engine::Ref<engine::SceneObject> cierre;   // the latch

  void Interaccionar(Accion accion, bool seSolto) override;
  void Destruir();
  bool Destruida() const { return destruida; }
  // Whether a padlocked door of the scene still stands.
  static bool AlgunaEnPie();

  void start() override;

 private:
  bool destruida = false;
  std::string pista;
};
