/*
 * Passes Recoger through AlUsar to Abrir, which is empty in this base, and offers Tomar to derived
 * classes as the shared taking sequence. The _abierto flag ties it together: Tomar sets it, and
 * update then withdraws the hand. Two timed routines, startable from the scene, run apart from the
 * taking.
 */
#include "game/puzzles/ObjetoBodega.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SceneCellarManager.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

static const engine::ComponentClass<ObjetoBodega> registration("ObjetoBodega", [](auto& c) {
  c.template base<IT_RecogibleObjectRandomSpawn>();
  c.field("animator", &ObjetoBodega::animator);
  c.field("IEn", &ObjetoBodega::IEn);
  c.field("IEnBef", &ObjetoBodega::IEnBef);
  c.field("delay", &ObjetoBodega::delay);
  c.field("delay2", &ObjetoBodega::delay2);
  c.field("sceneCellarManager", &ObjetoBodega::sceneCellarManager);
  c.field("observacion", &ObjetoBodega::observacion);
  c.field("observacion2", &ObjetoBodega::observacion2);
  c.operation("Abrir", &ObjetoBodega::Abrir);
  c.operation("WaitBeforeShow", &ObjetoBodega::WaitBeforeShow);
  c.operation("WaitAnim", &ObjetoBodega::WaitAnim);
});

void ObjetoBodega::Interaccionar(Accion accion, bool seSolto) {
  IT_RecogibleObjectRandomSpawn::Interaccionar(accion, seSolto);
  // seSolto is not tested, so a release reaches AlUsar as a press does; the guard in Tomar keeps
  // the second one from counting.
  if (accion == Accion::Recoger) AlUsar();
}

void ObjetoBodega::update() { VisibleParaMano = !_abierto; }

void ObjetoBodega::Tomar(Sonidos::Clip Sonidos::*clip, RecogidaBodega::Cuenta cuenta) {
  if (_abierto) return;
  RecogidaBodega::Sonar(clip, transform().position());
  // Set before IEn fires, so a listener that leads back into Tomar returns at once instead of
  // counting twice.
  _abierto = true;
  RecogidaBodega::Contar(sceneCellarManager.get(), cuenta, object(), sinManagerAvisado_);
  IEn.invoke();
}

void ObjetoBodega::MostrarPista(const std::string& texto) const {
  // With no canvas or no observation box the text is dropped silently.
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(texto);
}

void ObjetoBodega::WaitBeforeShow() { startRoutine(esperarYMostrar()); }
void ObjetoBodega::WaitAnim() { startRoutine(esperarAnimacion()); }

engine::Routine ObjetoBodega::esperarYMostrar() {
  co_await engine::Wait(delay);
  IEnBef.invoke();
}

engine::Routine ObjetoBodega::esperarAnimacion() {
  co_await engine::Wait(delay2);
  // The animator is looked up after the wait, so the one linked at that moment plays the state.
  if (engine::Animator* a = animator.get()) a->play(kEstadoSiguiente);
}
