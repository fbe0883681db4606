/*
 * Accepts the carried tool and, on opening, adds the bolt to its hatch's counter, then starts the
 * state, the delayed event and the sound.
 */
#include "game/puzzles/PUZZLE_ControlPanelNails.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PUZZLE_ControlPanelNails> registration("PUZZLE_ControlPanelNails", [](auto& c) {
  c.template base<PuntoDeColocacion>();
  c.field("PoolBolt", &PUZZLE_ControlPanelNails::PoolBolt);
  c.field("bltsManager", &PUZZLE_ControlPanelNails::bltsManager);
});

bool PUZZLE_ControlPanelNails::Acepta(const IT_Cartera& cartera) const {
  return cartera.Contiene<PZ_1_BotonDiamante>();
}

void PUZZLE_ControlPanelNails::Abrir() {
  // One bolt stands for one count, so an opened bolt must not raise boltsAmount again.
  if (_abierto) return;
  IEn.invoke();
  // A missing counter is only logged: the bolt still comes out and is resolved, but no hatch
  // learns of it.
  if (BoltsOpenCounters* contador = bltsManager.get())
    ++contador->boltsAmount;
  else
    engine::log::warning(object().name() + ": a bolt without its hatch's counter");
  if (!PoolBolt) Reproducir(kEstadoDesatornillar);
  IniciarWaitBeforeShow();
  Puzles::Sonar(&Sonidos::descrew, transform().position(), kVolumen);
  Resuelto();
}
