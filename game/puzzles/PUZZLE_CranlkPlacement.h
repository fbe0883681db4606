#pragma once
// PUZZLE_CranlkPlacement: a crank spot: takes a crank, uses it up and fires IEn.
#include "game/puzzles/PuntoDeColocacion.h"

class PUZZLE_CranlkPlacement : public PuntoDeColocacion {
 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return true; }
  void Abrir() override;
};
