#pragma once
// PZ_EndingBookPuzzle: a spot of the second exit door that takes a picture piece; the piece stays in the hand.
#include "game/puzzles/PuntoDeColocacion.h"

class PZ_EndingBookPuzzle : public PuntoDeColocacion {
 public:
  inline static const std::string kPistaPieza = "Aquí encaja una pieza.";

  PZ_EndingBookPuzzle() { observacion = kPistaPieza; }

 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return false; }
  void Abrir() override;
  bool EsperaAlUsar() const override { return true; }
};
