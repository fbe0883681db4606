/*
 * A collider entering the trigger passes two filters, the player's tag and a random draw; then the
 * animation and sound start at once while a routine carries the delayed alert to the enemy.
 */
#include "game/enemies/MC_Muñeco.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"

static const engine::ComponentClass<MC_Muñeco> registration("MC_Muñeco", [](auto& c) {
  c.field("enemigo", &MC_Muñeco::enemigo);
  c.field("animator", &MC_Muñeco::animator);
  c.field("audioSource", &MC_Muñeco::audioSource);
  c.field("sonido", &MC_Muñeco::sonido);
});

void MC_Muñeco::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.object();
  if (!o.compareTag(ES_Tags::Jugador)) return;
  if (engine::Random::range(0, 100) > kUmbral) return;
  stopRoutine(rutinaAlerta);
  rutinaAlerta = startRoutine(AlertarEnemigo(o.transform().position()));
  if (engine::Animator* a = animator.get()) a->play(kEstadoReaccion);
  if (engine::AudioSource* s = audioSource.get()) {
    s->clip = sonido;
    s->play();
  }
}

// The position is taken by value, so the routine keeps its own copy across the wait; a reference
// could outlive what it refers to.
engine::Routine MC_Muñeco::AlertarEnemigo(engine::Vec3 posicion) {
  co_await engine::Wait(kEsperaAlerta);
  Eventos::Registrar(Eventos::AlertaMuneco, &object());
  // The enemy is looked up after the wait, so one that vanished meanwhile is skipped.
  if (EN_Enemigo* e = enemigo.get()) e->Ruido(posicion, EN_Enemigo::EventoEspecial::EscucharMuñeco);
}
