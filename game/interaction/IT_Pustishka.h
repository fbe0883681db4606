#pragma once
// IT_Pustishka: an object that shows its name and a floating icon but offers no hand action. Its icon
// is only ready while the sphere view probe has something in view.
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

class JG_Vision;
class SphereCast;

class IT_Pustishka : public IT_Interactivo {
 public:
  engine::Ref<JG_Vision> Vision;    // found at creation, not used
  engine::Ref<SphereCast> vision2;  // the sphere view probe

  void awake() override;
  void onEnable() override;
  void update() override;
};
