#pragma once
// PZ_4_Puerta: the code door of the ouija puzzle. When its three dials show the board's code a marker
// slides into place, the dials spin for good and puzzle 4 counts as solved.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}
class PZ_4_Marcador;

class PZ_4_Puerta : public engine::Component {
 public:
  static constexpr float kDuracionMarcador = 0.7f;  // seconds of the marker's slide
  static constexpr float kEsperaGiro = 0.35f;

  std::string codigo;  // three characters, one per dial
  engine::Ref<PZ_4_Marcador> marcador1, marcador2, marcador3;
  engine::Ref<engine::SceneObject> marcador;
  engine::Vec3 posicionFinalMarcador{0};  // local

  PZ_4_Puerta();
  void ComprobarCodigo();
  void PuzleCompletado();
  bool Completada() const { return completada; }

 private:
  engine::Routine RutinaCompletado();
  bool completada = false;
};
