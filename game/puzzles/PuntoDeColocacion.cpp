/*
 * Runs the use of a placement spot: a pick-up action checks the carried item, uses it up if the
 * kind says so, and hands over to the kind's Abrir; without the item it shows the hint. The shared
 * state is _abierto, which blocks further uses and hides the hand button. Interaccionar does not
 * set it, so an Abrir has to reach Resuelto or the spot can be used again.
 */
#include "game/puzzles/PuntoDeColocacion.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_PueNesk.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PuntoDeColocacion> registration("PuntoDeColocacion", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("animator", &PuntoDeColocacion::animator);
  c.field("_abierto", &PuntoDeColocacion::_abierto);
  c.field("observacion", &PuntoDeColocacion::observacion);
  c.field("IEn", &PuntoDeColocacion::IEn);
  c.field("IEnBef", &PuntoDeColocacion::IEnBef);
  c.field("delay", &PuntoDeColocacion::delay, engine::Range::atLeast(0));
  c.field("delay2", &PuntoDeColocacion::delay2, engine::Range::atLeast(0));
  c.operation("WaitBeforeShow", &PuntoDeColocacion::IniciarWaitBeforeShow);
  c.operation("WaitAnim", &PuntoDeColocacion::IniciarWaitAnim);
});

void PuntoDeColocacion::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || _abierto) return;
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && Acepta(*cartera)) {
    // A carried element that is not an IT_Recogible, or none at all, is left alone and the spot
    // still acts.
    if (Consume())
      if (IT_Recogible* item = dynamic_cast<IT_Recogible*>(cartera->ElementoEnCartera())) item->Suprimir();
    Abrir();
    if (EsperaAlUsar()) IniciarWaitBeforeShow();
    return;
  }
  Puzles::Pista(observacion);
}

engine::Routine PuntoDeColocacion::WaitBeforeShow() {
  co_await engine::Wait(delay);
  IEnBef.invoke();
}

engine::Routine PuntoDeColocacion::WaitAnim() {
  co_await engine::Wait(delay2);
  Reproducir(kEstadoSiguiente);
}

// Recomputed from _abierto at every update, so a value written to VisibleParaMano elsewhere does
// not last; a scene that starts with _abierto true gets a finished spot with no hand button.
void PuntoDeColocacion::update() { VisibleParaMano = !_abierto; }

void PuntoDeColocacion::Resuelto() {
  _abierto = true;
  VisibleParaMano = false;
  Eventos::Registrar(Eventos::PuntoResuelto, &object());
}

void PuntoDeColocacion::Reproducir(const std::string& estado) {
  if (engine::Animator* a = animator.get()) a->play(estado);
}

void PuntoDeColocacion::ContarEnPuerta() {
  if (PZ_PueNesk* puerta = PZ_PueNesk::puerta_Final.get()) {
    puerta->Nuevo_Puzle_Desbloqueado();
    return;
  }
  engine::log::warning(object().name() + ": no second exit door in the scene to count this puzzle on");
}
