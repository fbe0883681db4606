/*
 * A press arms the hatch through ready, and update does the rest frame by frame: it checks the
 * view, fills relleno_, and moves the hatch according to firstPush and secondPush. A full fill
 * goes to Completar, which starts the final push and the player's transfer, and Desarmar ends that
 * push after a wait. The circle image is display only; relleno_ holds the real progress.
 */
#include "game/puzzles/CD_Teletransportar.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/UI_Conducto.h"

static const engine::ComponentClass<CD_Teletransportar> registration("CD_Teletransportar", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("jugador", &CD_Teletransportar::jugador);
  c.field("puntoFinal", &CD_Teletransportar::puntoFinal);
  c.field("conducto", &CD_Teletransportar::conducto);
  c.field("SpeedCo", &CD_Teletransportar::SpeedCo, engine::Range::atLeast(0));
  c.field("ZeroPush", &CD_Teletransportar::ZeroPush);
  c.field("animator", &CD_Teletransportar::animator);
  c.field("point1", &CD_Teletransportar::point1);
  c.field("point2", &CD_Teletransportar::point2);
  c.field("completed", &CD_Teletransportar::completed);
  c.field("circulo", &CD_Teletransportar::circulo);
  c.field("Speed", &CD_Teletransportar::Speed, engine::Range::atLeast(0));
  c.operation("ActivateCircle", &CD_Teletransportar::ActivateCircle);
  c.operation("DeActivateCircle", &CD_Teletransportar::DeActivateCircle);
});

void CD_Teletransportar::start() {
  firstPush = false;
  secondPush = false;
  vision = world().findObjectOfType<JG_Vision>();
}

void CD_Teletransportar::onEnable() { VisibleParaMano = true; }

void CD_Teletransportar::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == Accion::Recoger && !seSolto) ActivateCircle();
}

void CD_Teletransportar::ActivateCircle() {
  ready = true;
  MostrarCirculo(true);
}

void CD_Teletransportar::update() {
  const JG_Vision* v = vision.get();
  // Without a vision component the hatch counts as out of view, so it cannot fill. Looking back is
  // not enough to resume: ready is down and takes a new press.
  if (!v || !v->ElementoEnVista()) {
    ready = false;
    MostrarCirculo(false);
  }
  // While the final push runs the hatch has completed this fill; a new fill waits for the disarm.
  if (ready) {
    if (!secondPush) {
      relleno_ = std::clamp(relleno_ + Speed * engine::Time::deltaTime(), 0.0f, 1.0f);
      if (circulo) circulo->fillAmount = relleno_;
      if (UI_Conducto* boton = conducto.get()) boton->Speed = SpeedCo;
      // With Speed at 0.5, half is reached after 1 s of filling and full after 2 s. ZeroPush is
      // cleared below once the push begins, which keeps later fills from starting it again.
      if (relleno_ >= 0.5f && ZeroPush) firstPush = true;
      // The exact comparison works because the clamp returns 1 itself for anything at or above it.
      if (relleno_ == 1) Completar();
    }
    if (firstPush) {
      ZeroPush = false;
      if (point1) transform().setPosition(glm::mix(transform().position(), point1->transform().position(), kPaso1));
    }
  }
  // Outside the ready test, so the final push goes on even when the player looks away; the first
  // push pauses then.
  if (secondPush) {
    firstPush = false;
    if (point2) transform().setPosition(glm::mix(transform().position(), point2->transform().position(), kPaso2));
  }
}

void CD_Teletransportar::Completar() {
  // Raised before anything else so that update stops filling; the emptied relleno_ makes the next
  // fill start from nothing.
  secondPush = true;
  relleno_ = 0;
  if (circulo) circulo->fillAmount = 0;
  MostrarCirculo(false);
  completed.invoke();
  Eventos::Registrar(Eventos::ConductoCruzado, &object());
  if (JG_Jugador* j = jugador.get(); j && puntoFinal)
    j->Recolocar_Conducto(engine::Ref<engine::SceneObject>(&object()), puntoFinal);
  else
    engine::log::warning(object().name() + ": a vent hatch without its player or its exit");
  startRoutine(Desarmar());
}

engine::Routine CD_Teletransportar::Desarmar() {
  co_await engine::Wait(kEspera);
  // Lowering ready as well means a new press is needed before another fill.
  ready = false;
  secondPush = false;
}

void CD_Teletransportar::MostrarCirculo(bool visible) {
  // Update calls this every frame while nothing is in view, so the image is touched only on a
  // change.
  if (engine::Image* c = circulo.get(); c && c->enabled() != visible) c->setEnabled(visible);
}
