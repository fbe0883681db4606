#pragma once
// SphrNew: the second view probe. Each frame it sweeps a sphere along its forward and marks the
// floating icons of the interactive objects it meets as ready, up to the first hit that is not
// interactive.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}
class IT_Interactivo;

class SphrNew : public engine::Component {
 public:
  float distanciaMaxima = 2.5f;  // metres
  int layerMask = -1;
  engine::Ref<IT_Interactivo> ElementoEnVista2;  // the interactive object of the last hit, or none
  float SphereRad = 0.3f;                        // metres

  // One sweep from `t`.
  void ActualizarVision(const engine::Transform& t);

  void update() override;

 private:
  bool avisado_ = false;
};
