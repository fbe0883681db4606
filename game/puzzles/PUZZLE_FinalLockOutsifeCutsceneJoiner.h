#pragma once
// PUZZLE_FinalLockOutsifeCutsceneJoiner: a lock that a scene event arms (ReadyEnabled); the next use
// opens it and disarms it again. It takes no item, and a re-armed lock opens again.
#include "game/puzzles/PuntoDeColocacion.h"

class PUZZLE_FinalLockOutsifeCutsceneJoiner : public PuntoDeColocacion {
 public:
  bool ReadyTOOpen = false;  // the lock may be opened

  void ReadyEnabled() { ReadyTOOpen = true; }
  void Interaccionar(Accion accion, bool seSolto) override;

 protected:
  bool Acepta(const IT_Cartera&) const override { return ReadyTOOpen; }
  bool Consume() const override { return false; }
  void Abrir() override;
};
