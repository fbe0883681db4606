#pragma once
// PUZZLE_BookPlacement: the book spot: takes the book and uses it up, opens, plays its follow-up
// state `delay2` seconds later and counts one solved puzzle on the second exit door.
#include "game/puzzles/PuntoDeColocacion.h"

class PUZZLE_BookPlacement : public PuntoDeColocacion {
 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return true; }
  void Abrir() override;
  bool EsperaAlUsar() const override { return true; }
};
