/*
 * Counts arrive in boltsAmount from outside, and the physics step turns them into a completion. A
 * use of the hatch then starts a routine that does no moving itself: it raises Action1 and Action2
 * in turn, and fixedUpdate slides the hatch while one is up. ParaMano is the request for the hand
 * prompt, and VisibleParaMano is the copy that uses are checked against.
 */
#include "game/puzzles/BoltsOpenCounters.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<BoltsOpenCounters> registration("BoltsOpenCounters", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("boltsAmount", &BoltsOpenCounters::boltsAmount);
  c.field("Completed", &BoltsOpenCounters::Completed);
  c.field("completed", &BoltsOpenCounters::completed);
  c.field("luksSwimming", &BoltsOpenCounters::luksSwimming);
  c.field("NoluksSwimming", &BoltsOpenCounters::NoluksSwimming);
  c.field("luk", &BoltsOpenCounters::luk);
  c.field("point1", &BoltsOpenCounters::point1);
  c.field("point2", &BoltsOpenCounters::point2);
  c.field("ParaMano", &BoltsOpenCounters::ParaMano);
  c.field("observacion", &BoltsOpenCounters::observacion);
  c.operation("Paramano", &BoltsOpenCounters::Paramano);
  c.operation("CoroutLukTp", &BoltsOpenCounters::IniciarCoroutLukTp);
});

BoltsOpenCounters::BoltsOpenCounters() : observacion(PZ_Textos::FaltaAlgo) {}

void BoltsOpenCounters::start() { VisibleParaMano = ParaMano; }

void BoltsOpenCounters::Paramano(bool /*paramano*/) { ParaMano = true; }

void BoltsOpenCounters::fixedUpdate() {
  // Reaching four resets the count to zero rather than subtracting, so a fifth bolt counted in the
  // same step is dropped.
  if (boltsAmount >= kPernos) {
    completed = true;
    Eventos::Registrar(Eventos::PernosCompletos, &object());
    Completed.invoke();
    boltsAmount = 0;
    if (NoluksSwimming) {
      Completed.invoke();
      completed = false;
      NoluksSwimming = false;
    }
  }
  if (Action1) Deslizar(point1);
  if (Action2) Deslizar(point2);
  VisibleParaMano = ParaMano;
}

void BoltsOpenCounters::Deslizar(const engine::Ref<engine::SceneObject>& hacia) {
  engine::SceneObject* tapa = luk.get();
  const engine::SceneObject* punto = hacia.get();
  if (!tapa || !punto) {
    engine::log::warning("BoltsOpenCounters " + object().path() + ": the hatch or its point is missing");
    // Dropping both flags keeps the warning from repeating on every physics step.
    Action1 = Action2 = false;
    return;
  }
  // Each step covers a tenth of what is left, so the hatch slows as it nears the point: after 10
  // steps about 35% of the way remains. The routine's timing, not arrival, ends the slide.
  tapa->transform().setPosition(glm::mix(tapa->transform().position(), punto->transform().position(), kFraccion));
}

void BoltsOpenCounters::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  if (completed && VisibleParaMano) {
    if (luksSwimming) IniciarCoroutLukTp();
    if (NoluksSwimming) Completed.invoke();
  } else if (VisibleParaMano) {
    Puzles::Pista(observacion);
  }
}

// Half a second toward point1, then one second toward point2; the flags never overlap here, so the
// two pulls do not compete.
engine::Routine BoltsOpenCounters::CoroutLukTp() {
  co_await engine::NextFrame();
  Action1 = true;
  co_await engine::Wait(0.5f);
  Action1 = false;
  Action2 = true;
  co_await engine::Wait(1);
  Action2 = false;
}
