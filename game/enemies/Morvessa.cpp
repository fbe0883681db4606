/*
 * Three flags drive the cycle: esperaIniciada marks a round as begun, listaParaMostrar says its
 * wait is over, and espacioDetras holds the latest measurement of the room behind. The physics
 * step measures, and update starts the wait and shows the apparition once both conditions hold.
 * ResetShow ends the round by clearing esperaIniciada, which makes the next update start a new
 * wait.
 */
#include "game/enemies/Morvessa.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<Morvessa> registration("Morvessa", [](auto& c) {
  c.field("MinTime", &Morvessa::MinTime, engine::Range::atLeast(0));
  c.field("MaxTime", &Morvessa::MaxTime, engine::Range::atLeast(0));
  c.field("MorvessaEnemy", &Morvessa::MorvessaEnemy);
  c.field("MorvessaButtons", &Morvessa::MorvessaButtons);
  c.field("MorvessaPos", &Morvessa::MorvessaPos);
  c.operation("ResetShow", &Morvessa::ResetShow);
});

void Morvessa::awake() {
  motor_ = object().getComponent<FP_Controller>();
  jugador_ = object().getComponent<JG_Jugador>();
}

void Morvessa::fixedUpdate() {
  engine::RaycastHit hit;
  // Nothing hit counts as no room: open space with no wall behind never lets it show.
  const float distancia =
      engine::Physics::raycast(transform().position(), -transform().forward(), hit) ? hit.distance : 0;
  // Strictly more: a wall at exactly 3 metres does not leave enough room.
  espacioDetras = distancia > kEspacioMinimo;
}

void Morvessa::update() {
  // The flag stays set through the wait and the whole confrontation, so update does not start a
  // second wait in the same round.
  if (!esperaIniciada) {
    startRoutine(waiter());
    esperaIniciada = true;
  }
  // When the wait ends with too little room, listaParaMostrar stays set and the apparition comes
  // as soon as room is measured.
  if (listaParaMostrar && espacioDetras) {
    listaParaMostrar = false;
    Show_m();
  }
}

engine::Routine Morvessa::waiter() {
  // An empty range (MaxTime not above MinTime) waits MinTime.
  tiempoEspera = MaxTime > MinTime ? engine::Random::range(MinTime, MaxTime) : MinTime;
  co_await engine::Wait(static_cast<float>(tiempoEspera));
  listaParaMostrar = true;
}

// Prefers the player's lock, which is kept by reason; the motor is switched directly only when the
// object has no JG_Jugador.
void Morvessa::Sujetar(bool sujetar) {
  if (JG_Jugador* j = jugador_.get()) {
    if (sujetar)
      j->Bloquear(MotivoBloqueo::Aparicion);
    else
      j->Liberar(MotivoBloqueo::Aparicion);
  } else if (FP_Controller* m = motor_.get()) {
    m->setEnabled(!sujetar);
  }
}

void Morvessa::Show_m() {
  Sujetar(true);
  mostrada_ = true;
  if (engine::SceneObject* a = MorvessaEnemy.get()) {
    a->setActive(true);
    // Moved before it is turned, since the facing depends on where it stands. Without MorvessaPos
    // it keeps its place and still turns to the player.
    if (const engine::SceneObject* p = MorvessaPos.get()) a->transform().setPosition(p->transform().position());
    a->transform().lookAt(transform().position());
  }
  if (engine::SceneObject* b = MorvessaButtons.get()) b->setActive(true);
  Eventos::Registrar(Eventos::AparicionMostrada, MorvessaEnemy.get());
}

void Morvessa::ResetShow() {
  Sujetar(false);
  esperaIniciada = false;
  if (engine::SceneObject* a = MorvessaEnemy.get()) {
    if (auto* animador = a->getComponent<engine::Animator>()) animador->setTrigger(kDisparadorSalida);
  }
  startRoutine(waiter2());
  if (engine::SceneObject* b = MorvessaButtons.get()) {
    b->setActive(false);
    // Switches each button back on while the panel is hidden, so the next showing starts with the
    // full set.
    for (const auto& hijo : b->children()) hijo->setActive(true);
  }
  // The answer is registered only if an apparition was really shown, and clearing mostrada_
  // afterwards keeps a repeated call from registering it twice.
  if (mostrada_) Eventos::Registrar(Eventos::AparicionRespondida, MorvessaEnemy.get());
  mostrada_ = false;
}

engine::Routine Morvessa::waiter2() {
  // Hiding the apparition at once would cut off the exit animation that ResetShow has just
  // triggered.
  co_await engine::Wait(kEsperaSalida);
  if (engine::SceneObject* a = MorvessaEnemy.get()) a->setActive(false);
}
