#pragma once
// IT_SoloObservar: an object that only shows a text in the hint box when tapped. The hand prompt
// goes out for a moment after each tap.
#include <string>

#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

class IT_SoloObservar : public IT_Interactivo {
 public:
  std::string observacion;
  float handTimeot = 1;  // seconds without the hand prompt after a tap

  engine::Routine handTimeout();

  void Interaccionar(Accion accion, bool seSolto) override;
  void onEnable() override;

 private:
  engine::RoutineHandle espera_;
};
