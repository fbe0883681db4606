#pragma once
// SphereCast: a view probe on the player's camera. Each frame it sweeps a sphere forward and marks
// the floating icon of every interactive object it meets as ready to show.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class IT_Interactivo;

class SphereCast : public engine::Component {
 public:
  float SphereRadius = 0.3f;  // metres
  float maxDistance = 2.5f;   // metres
  int layerMask = -1;
  float currentHitDistance = 0;                                 // the last sweep's floor hit, else maxDistance
  engine::Ref<IT_Interactivo> ElementoEnVista2;                 // the interactive object of the last hit, or none
  std::vector<engine::Ref<engine::SceneObject>> floatingUIsGO;  // emptied every frame

  void update() override;

 private:
  engine::Vec3 castOrigin{0};
  engine::Vec3 castDirection{0, 0, 1};
  bool avisado_ = false;  // an interactive-tagged object without component or icon was reported
};
