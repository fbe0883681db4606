/*
 * Drives a mirror that reacts to its cross and is thrown on the third showing. Tocar decides
 * whether a use gets a hint, is ignored or starts Vibrar, whose coroutine plays the gesture, clip
 * and shake in turn. The counter usos picks the clip and decides when Lanzar hands the mirror to
 * physics; a delayed Desactivar_Collider then freezes it. The flag _primerEspejoTirado is shared
 * by all mirrors, while _lanzado belongs to one.
 */
#include "game/puzzles/PZ_2_Espejo.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_2_Espejo> registration("PZ_2_Espejo", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("_lanzado", &PZ_2_Espejo::_lanzado);
  c.field("jugador", &PZ_2_Espejo::jugador);
  c.field("boxCollider", &PZ_2_Espejo::boxCollider);
  c.field("rigidbody", &PZ_2_Espejo::rigidbody);
  c.field("lanzar", &PZ_2_Espejo::lanzar);
  c.field("rotar", &PZ_2_Espejo::rotar);
  c.field("audioSource", &PZ_2_Espejo::audioSource);
  c.field("scaryCorra", &PZ_2_Espejo::scaryCorra);
  c.field("cruz", &PZ_2_Espejo::cruz);
  c.field("llave", &PZ_2_Espejo::llave);
  c.operation("Tocar", &PZ_2_Espejo::Tocar);
  c.operation("Vibrar", &PZ_2_Espejo::Vibrar);
  c.operation("Lanzar", &PZ_2_Espejo::Lanzar);
  c.operation("Desactivar_Collider", &PZ_2_Espejo::Desactivar_Collider);
});

void PZ_2_Espejo::awake() {
  IT_Interactivo::awake();
  // Every mirror of a scene is created before any can be thrown: a throw of an earlier scene of this
  // run must not keep this one on the wall.
  _primerEspejoTirado = false;
  pistaSinCruz = PZ_Textos::EspejoSinCruz;
  pistaOtraCruz = PZ_Textos::EspejoOtraCruz;
  pistaLanzado = PZ_Textos::EspejoLanzado;
}

void PZ_2_Espejo::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera();
  const IT_Interactivo* llevado = cartera ? cartera->ElementoEnCartera() : nullptr;
  // With its own cross in hand the cross button takes the hand button's place.
  VisibleParaMano = (llevado && llevado == cruz.get()) ? false : !_lanzado;
}

void PZ_2_Espejo::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == Accion::Recoger && !seSolto) Tocar();
}

void PZ_2_Espejo::Tocar() {
  // Tested first, so after a throw every mirror gives this hint, whatever is carried.
  if (_primerEspejoTirado) {
    Puzles::Pista(pistaLanzado);
    return;
  }
  const IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera || !cartera->Contiene<PZ_2_Cruz>()) {
    Puzles::Pista(pistaSinCruz);
    return;
  }
  // Here the very object counts, not its kind: a cross that belongs to another mirror gets its own
  // hint. The test for an unset cruz sends a mirror without a cross the same way.
  if (cartera->ElementoEnCartera() != cruz.get() || !cruz) {
    Puzles::Pista(pistaOtraCruz);
    return;
  }
  // A use during a shake is dropped, so it neither restarts the shake nor adds to usos.
  if (vibrando || _lanzado) return;
  Vibrar();
}

void PZ_2_Espejo::Vibrar() {
  // Vibrar can also be called by scene events, which skip the checks in Tocar; stopping the old
  // routine keeps two shakes from moving the mirror at once.
  if (rutinaVibrar) stopRoutine(rutinaVibrar);
  rutinaVibrar = startRoutine(RutinaVibrar());
}

engine::Routine PZ_2_Espejo::RutinaVibrar() {
  vibrando = true;
  // The rest position is taken before any shaking. Each offset is added to it rather than to the
  // last position, so the mirror does not drift and can be put back exactly.
  const engine::Vec3 posicion = transform().position();
  if (JG_Jugador* j = jugador.get())
    if (JG_Brazo* brazo = j->brazo.get()) {
      if (engine::Animator* a = brazo->animatorBrazoMovimiento.get()) a->rebind();
      brazo->ReproducirAnimacion(PZ_Textos::GestoCruz);
    }
  Eventos::Registrar(Eventos::EspejoSacudido, &object());
  co_await engine::Wait(kEsperaClip);

  if (engine::AudioSource* fuente = audioSource.get()) {
    // usos still holds the number of finished shakes, so the three uses read clips 0, 1 and 2. A
    // missing clip only logs a warning; the shake and the count go on.
    if (usos >= 0 && static_cast<std::size_t>(usos) < scaryCorra.size()) {
      fuente->clip = scaryCorra[static_cast<std::size_t>(usos)];
      fuente->play();
    } else {
      engine::log::warning("PZ_2_Espejo " + object().path() + ": no scare clip for use " + std::to_string(usos));
    }
  }
  co_await engine::Wait(kEsperaVibrar);

  float restante = kDuracionVibrar;
  while (true) {
    transform().setPosition(posicion + Utilidades::VectorRandom(engine::Vec3(0), -kAmplitudVibrar, kAmplitudVibrar, 1));
    co_await engine::Wait(kPasoVibrar);
    // The remaining time is counted in steps, not measured: 0.75 falls to about 0.05 after ten
    // steps and below zero after the eleventh, so there are eleven offsets in about 0.77 s.
    restante -= kPasoVibrar;
    if (restante < 0) break;
  }
  transform().setPosition(posicion);
  vibrando = false;
  // Compared before the increment: the first two shakes see 0 and 1, the third sees 2 and throws.
  // Swapping these two lines would throw on the second.
  if (usos == usoLanzamiento) Lanzar();
  ++usos;
}

void PZ_2_Espejo::Lanzar() {
  if (engine::RigidBody* body = rigidbody.get()) {
    // Continuous detection is meant for fast bodies, which could pass through thin geometry
    // between two physics steps; it is needed only for the flight.
    body->collisionDetection = engine::CollisionDetection::Continuous;
    // The body is released from kinematic control before it is given its velocities.
    body->isKinematic = false;
    body->useGravity = true;
    body->setVelocity(lanzar);
    body->setAngularVelocity(rotar);
  }
  if (engine::SceneObject* l = llave.get()) l->setActive(true);
  _lanzado = true;
  const engine::Vec3 aqui = transform().position();
  Puzles::Sonar(&Sonidos::metal_2, aqui, 0.7f);
  Puzles::Sonar(&Sonidos::suspenso_1, aqui, 0.7f);
  Puzles::Sonar(&Sonidos::voces_1, aqui, 0.2f);
  // From here on the other mirrors of the scene refuse the cross too.
  _primerEspejoTirado = true;
  Eventos::Registrar(Eventos::EspejoLanzado, &object());
  // The call is made by name, so this string must stay equal to the operation name registered
  // above.
  invoke("Desactivar_Collider", kEsperaCongelar);
}

void PZ_2_Espejo::Desactivar_Collider() {
  // With its collider off the mirror would fall through the floor, so the body is made kinematic
  // in the same call and stays where it landed.
  if (engine::BoxCollider* c = boxCollider.get()) c->setEnabled(false);
  if (engine::RigidBody* body = rigidbody.get()) {
    body->collisionDetection = engine::CollisionDetection::Discrete;
    body->isKinematic = true;
  }
}
