/*
 * Taking the piece adds it once to the cellar manager's count and fires IEn. Separately, two
 * registered operations start timed routines: one fires IEnBef after delay, the other plays an
 * animator state after delay2.
 */
#include "game/puzzles/PieceCellarFinal.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SceneCellarManager.h"
#include "game/puzzles/ObjetoBodega.h"
#include "game/puzzles/RecogidaBodega.h"

static const engine::ComponentClass<PieceCellarFinal> registration("PieceCellarFinal", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("animator", &PieceCellarFinal::animator);
  c.field("IEn", &PieceCellarFinal::IEn);
  c.field("IEnBef", &PieceCellarFinal::IEnBef);
  c.field("delay", &PieceCellarFinal::delay);
  c.field("delay2", &PieceCellarFinal::delay2);
  c.field("sceneCellarManager", &PieceCellarFinal::sceneCellarManager);
  c.operation("WaitBeforeShow", &PieceCellarFinal::WaitBeforeShow);
  c.operation("WaitAnim", &PieceCellarFinal::WaitAnim);
});

void PieceCellarFinal::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // Press and release both get through, since seSolto is not tested; the guard in Abrir makes the
  // second one do nothing.
  if (accion == Accion::Recoger) Abrir();
}

void PieceCellarFinal::update() { VisibleParaMano = !_abierto; }

void PieceCellarFinal::Abrir() {
  if (_abierto) return;
  RecogidaBodega::Contar(sceneCellarManager.get(), RecogidaBodega::Cuenta::Piezas, object(), sinManagerAvisado_);
  IEn.invoke();
  _abierto = true;
  // Hides the button at once instead of waiting for the next update.
  VisibleParaMano = false;
}

// Each call starts its own routine, so calling this twice fires IEnBef twice.
void PieceCellarFinal::WaitBeforeShow() { startRoutine(esperarYMostrar()); }
void PieceCellarFinal::WaitAnim() { startRoutine(esperarAnimacion()); }

engine::Routine PieceCellarFinal::esperarYMostrar() {
  co_await engine::Wait(delay);
  IEnBef.invoke();
}

engine::Routine PieceCellarFinal::esperarAnimacion() {
  co_await engine::Wait(delay2);
  // The animator is looked up after the wait, so one that is gone by then is skipped.
  if (engine::Animator* a = animator.get()) a->play(ObjetoBodega::kEstadoSiguiente);
}
