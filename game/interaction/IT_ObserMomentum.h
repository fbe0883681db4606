#pragma once
// IT_ObserMomentum: shows a text in the hint box a while after its object appears, and switches
// itself off a while after that. It does nothing when tapped.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

class IT_ObserMomentum : public IT_Interactivo {
 public:
  std::string observacion;
  engine::Ref<IT_ObserMomentum> componenteObservacion;  // this very component, switched off at the end
  float delay = 0;  // seconds from enabling to the text, and again (plus 2) to switching off

  engine::Routine WaitBeforeShow();
  engine::Routine WaitDis();

  void onEnable() override;
  void start() override;
};
