/*
 * Replaces the item check of a placement spot with the ReadyTOOpen flag: a use either opens the
 * lock or shows the hint.
 */
#include "game/puzzles/PUZZLE_FinalLockOutsifeCutsceneJoiner.h"

#include "engine/scene/Registry.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PUZZLE_FinalLockOutsifeCutsceneJoiner> registration(
    "PUZZLE_FinalLockOutsifeCutsceneJoiner", [](auto& c) {
      c.template base<PuntoDeColocacion>();
      c.field("ReadyTOOpen", &PUZZLE_FinalLockOutsifeCutsceneJoiner::ReadyTOOpen);
      c.operation("ReadyEnabled", &PUZZLE_FinalLockOutsifeCutsceneJoiner::ReadyEnabled);
    });

void PUZZLE_FinalLockOutsifeCutsceneJoiner::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger) return;
  if (ReadyTOOpen)
    Abrir();
  else
    Puzles::Pista(observacion);
}

void PUZZLE_FinalLockOutsifeCutsceneJoiner::Abrir() {
  // Disarmed before IEn fires, so a listener that calls ReadyEnabled leaves the lock armed for the
  // next use.
  ReadyTOOpen = false;
  IEn.invoke();
  Resuelto();
}
