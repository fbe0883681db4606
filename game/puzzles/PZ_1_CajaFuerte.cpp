/*
 * Opens a safe for a player who carries the code. A use first looks in the wallet, and only then
 * does Rotar start the coroutine that plays the sound, activates the diamond, records the event
 * and turns the door frame by frame. The abierta flag ties these together: it hides the hand
 * prompt and stops further uses from starting another turn.
 */
#include "game/puzzles/PZ_1_CajaFuerte.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_1_Codigo.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_1_CajaFuerte> registration("PZ_1_CajaFuerte", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("caja", &PZ_1_CajaFuerte::caja);
  c.field("botonDeDiamante", &PZ_1_CajaFuerte::botonDeDiamante);
  c.field("_grados", &PZ_1_CajaFuerte::_grados);
  c.field("velocidadGiro", &PZ_1_CajaFuerte::velocidadGiro, engine::Range::atLeast(0));
});

void PZ_1_CajaFuerte::update() { VisibleParaMano = !abierta; }

void PZ_1_CajaFuerte::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera || !cartera->Contiene<PZ_1_Codigo>()) {
    Puzles::Pista(pista);
    return;
  }
  if (!abierta) Rotar();
}

void PZ_1_CajaFuerte::Rotar() { startRoutine(Abrir()); }

engine::Routine PZ_1_CajaFuerte::Abrir() {
  // Set ahead of the turn rather than after it, so a use during the two seconds does not start a
  // second one.
  abierta = true;
  Puzles::Sonar(&Sonidos::abrirCajaFuerte, transform().position(), kVolumen);
  if (engine::SceneObject* d = botonDeDiamante.get()) d->setActive(true);
  Eventos::Registrar(Eventos::CajaFuerteAbierta, &object());
  const double inicio = engine::Time::time();
  float angulo = 0;
  while (engine::Time::time() - inicio < kDuracionGiro) {
    // Each frame covers a share of the angle still left, so the door slows as it nears _grados. At
    // rate 2 and 0.02 s frames the share is 0.04: toward 90 the angle goes 3.6, then 7.056. The
    // loop ends on time, not on arrival, so the door rests slightly short.
    angulo = glm::mix(angulo, _grados, velocidadGiro * engine::Time::deltaTime());
    if (engine::SceneObject* c = caja.get()) {
      // x and z are read back and kept; only y is driven.
      const engine::Vec3 e = c->transform().localEulerAngles();
      c->transform().setLocalEulerAngles({e.x, angulo, e.z});
    }
    co_await engine::NextFrame();
  }
}
