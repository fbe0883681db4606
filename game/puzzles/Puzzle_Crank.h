#pragma once
// Puzzle_Crank: a spot of the second exit door that takes a crank and uses it up.
#include "game/puzzles/PuntoDeColocacion.h"

class Puzzle_Crank : public PuntoDeColocacion {
 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return true; }
  void Abrir() override;
  bool EsperaAlUsar() const override { return true; }
};
