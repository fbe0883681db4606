#pragma once
// PZ_3_Peluche: a plush toy, a prize of the claw machine. One toy of the set is the right one, which the
// scanner door accepts.
#include "engine/core/Math.h"
#include "game/interaction/IT_Recogible.h"

class PZ_3_Peluche : public IT_Recogible {
 public:
  engine::Vec3 posicionEnCaja{0};  // the toy's local position when seated in the scanner

  bool Seleccionado() const { return seleccionado_; }
  void Seleccionado(bool v) { seleccionado_ = v; }

 protected:
  void AlEmpezar() override;

 private:
  bool seleccionado_ = false;
};
