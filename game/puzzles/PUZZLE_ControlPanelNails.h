#pragma once
// PUZZLE_ControlPanelNails: a bolt of a hatch: the tool (the diamond's class) stays in the hand, so one
// tool unscrews every bolt; each bolt counts once on its hatch's counter.
#include "game/puzzles/BoltsOpenCounters.h"
#include "game/puzzles/PuntoDeColocacion.h"

class PUZZLE_ControlPanelNails : public PuntoDeColocacion {
 public:
  static constexpr float kVolumen = 0.3f;
  bool PoolBolt = false;                       // plays no unscrewing state
  engine::Ref<BoltsOpenCounters> bltsManager;  // the counter of this bolt's hatch

 protected:
  bool Acepta(const IT_Cartera& cartera) const override;
  bool Consume() const override { return false; }
  void Abrir() override;
};
