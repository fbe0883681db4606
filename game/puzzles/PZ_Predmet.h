#pragma once
// PZ_Predmet: a spot of the second exit door that takes the diamond; the diamond stays in the hand.
#include "game/puzzles/PuntoDeColocacion.h"

class PZ_Predmet : public PuntoDeColocacion {
 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return false; }
  void Abrir() override;
  bool EsperaAlUsar() const override { return true; }
};
