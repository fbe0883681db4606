#pragma once
// PUZZLE_LeverControlPlacement: the lever spot: takes the lever handle, uses it up and fires IEn.
#include "game/puzzles/PuntoDeColocacion.h"

class PUZZLE_LeverControlPlacement : public PuntoDeColocacion {
 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return true; }
  void Abrir() override;
};
