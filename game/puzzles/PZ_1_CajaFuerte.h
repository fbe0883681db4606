#pragma once
// PZ_1_CajaFuerte: the kitchen safe. Used while the code is carried it swings its door open over two
// seconds and reveals the diamond; the code stays in the hand. Without the code it shows a hint.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}

class PZ_1_CajaFuerte : public IT_Interactivo {
 public:
  static constexpr float kDuracionGiro = 2;  // seconds the door keeps turning
  static constexpr float kVolumen = 0.3f;
  inline static const std::string kPista = "Necesito la combinación de la caja fuerte.";

  engine::Ref<engine::SceneObject> caja;             // the safe's door, turned about its local y
  engine::Ref<engine::SceneObject> botonDeDiamante;  // the diamond inside, inactive until the safe opens
  float _grados = 0;                                 // the local y angle the door turns toward
  float velocidadGiro = 2;                           // the interpolation rate of the turn

  bool Abierta() const { return abierta; }

  void Interaccionar(Accion accion, bool seSolto) override;
  void Rotar();
  void update() override;

 private:
  engine::Routine Abrir();

  bool abierta = false;
  std::string pista = kPista;
};
