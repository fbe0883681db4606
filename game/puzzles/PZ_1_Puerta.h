#pragma once
// PZ_1_Puerta: the pantry door. Used while the diamond is carried it takes the diamond, opens and counts
// puzzle 1 on the exit door, once. Without the diamond a closed door shows a hint.
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}

class PZ_1_Puerta : public IT_Interactivo {
 public:
  static constexpr std::int32_t kNumeroPuzle = 1;
  static constexpr float kVolumen = 0.3f;
  // The animator state that opens the door.
  inline static const std::string kEstadoAbrir = "Abrir";
  inline static const std::string kPista = "Hay un hueco con forma de diamante en la cerradura.";

  engine::Ref<engine::Animator> animator;

  bool Abierta() const { return abierta; }

  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override;

 private:
  void Abrir();

  bool abierta = false;
  std::string pista = kPista;
};
