/*
 * Answers a press of the hand button with the scene event once ReadyTOOpen is set, and with the
 * hint until then. Releases are ignored, so one press and release gives one answer.
 */
#include "game/puzzles/ClibbPuzzle.h"

#include "engine/scene/Registry.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<ClibbPuzzle> registration("ClibbPuzzle", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("ReadyTOOpen", &ClibbPuzzle::ReadyTOOpen);
  c.field("IEn", &ClibbPuzzle::IEn);
  c.field("observacion", &ClibbPuzzle::observacion);
  c.operation("OpenClimb", &ClibbPuzzle::OpenClimb);
});

void ClibbPuzzle::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  if (ReadyTOOpen)
    IEn.invoke();
  else
    Puzles::Pista(observacion);
}
