/*
 * Runs the ringing and the smashing of a phone as two coroutines that meet in the sonando flag.
 * C_Llamar raises the flag, lures the enemy and then waits for the flag to fall; cancelling the
 * call or smashing the phone merely lowers it, and C_Llamar does the tidying up. C_Romper starts
 * when an enemy interacts with a ringing phone, and it marks the phone as used so that later calls
 * are refused.
 */
#include "game/puzzles/PZ_1_Telefono.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Voces.h"
#include "game/puzzles/PZ_1_Celular.h"

static const engine::ComponentClass<PZ_1_Telefono> registration("PZ_1_Telefono", [](auto& c) {
  c.field("telefonoSano", &PZ_1_Telefono::telefonoSano);
  c.field("telefonoRoto", &PZ_1_Telefono::telefonoRoto);
  c.field("particulasExplosion", &PZ_1_Telefono::particulasExplosion);
  c.field("enemigo", &PZ_1_Telefono::enemigo);
  c.field("celular", &PZ_1_Telefono::celular);
  c.field("audioLlamada", &PZ_1_Telefono::audioLlamada);
  c.field("audioDestruirTelefono", &PZ_1_Telefono::audioDestruirTelefono);
  c.field("puntoNavMesh", &PZ_1_Telefono::puntoNavMesh);
  c.field("scriptObservar", &PZ_1_Telefono::scriptObservar);
  c.operation("CancelarLlamada", &PZ_1_Telefono::CancelarLlamada);
});

void PZ_1_Telefono::Llamar() {
  if (Utilizado() || sonando) return;
  startRoutine(C_Llamar());
}

void PZ_1_Telefono::Interaccionar() {
  EN_ObjetoEnemigo::Interaccionar();
  Romper();
}

void PZ_1_Telefono::onTriggerEnter(engine::Collider& other) {
  // Remembered so that C_Romper can send the enemy that really touched the phone back on patrol,
  // which need not be the lured one.
  if (EN_Enemigo* e = other.object().getComponent<EN_Enemigo>()) visitante_ = e;
}

void PZ_1_Telefono::Romper() {
  if (Utilizado() || !sonando || rompiendo_) return;
  startRoutine(C_Romper());
}

engine::Routine PZ_1_Telefono::C_Llamar() {
  // The phone is on offer to enemies only for the length of the ringing; the end of this routine
  // withdraws it.
  AsignarDisponible(true);
  sonando = true;
  if (engine::AudioSource* a = audioLlamada.get(); a && !a->isPlaying()) a->play();
  Eventos::Registrar(Eventos::TelefonoSonando, &object());
  co_await engine::Wait(kEsperaRuido);
  // The chase is tested once, at this moment: an enemy that stops chasing later in the same call
  // is not sent.
  if (EN_Enemigo* e = enemigo.get(); e && !e->PersiguiendoAlJugador()) {
    // Without a floor point the enemy is sent to the phone's own position.
    const engine::Vec3 punto = puntoNavMesh ? puntoNavMesh->transform().position() : transform().position();
    e->Ruido(punto, EN_Enemigo::EventoEspecial::EscucharTelefono);
  }
  while (sonando) co_await engine::NextFrame();
  // Reached by a cancelled call and by a smash alike, since both only clear sonando.
  if (engine::AudioSource* a = audioLlamada.get()) a->stop();
  AsignarDisponible(false);
  Eventos::Registrar(Eventos::TelefonoCallado, &object());
}

engine::Routine PZ_1_Telefono::C_Romper() {
  // Raised before the wait, because sonando stays true for another 0.4 s and further contacts
  // would otherwise pass the test in Romper. It is not lowered again.
  rompiendo_ = true;
  if (engine::SceneObject* o = scriptObservar.get()) o->setActive(false);
  if (EN_Enemigo* e = enemigo.get())
    if (EN_Voces* v = e->voces.get()) {
      v->Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial::RomperTelefono);
      v->ReproducirVoz(true, 100);
    }
  co_await engine::Wait(kEsperaRotura);
  // Set with no wait before sonando is cleared, so there is no moment at which Llamar would accept
  // a smashed phone.
  AsignarUtilizado(true);
  if (PZ_1_Celular* c = celular.get()) c->Llamo = true;
  // Lets C_Llamar leave its loop, stop the ringtone and record TelefonoCallado.
  sonando = false;
  if (engine::SceneObject* o = telefonoSano.get()) o->setActive(false);
  if (engine::SceneObject* o = telefonoRoto.get()) o->setActive(true);
  if (engine::SceneObject* o = particulasExplosion.get()) o->setActive(true);
  if (engine::AudioSource* a = audioDestruirTelefono.get()) a->play();
  Eventos::Registrar(Eventos::TelefonoRoto, &object());
  // The contact stopped the enemy in its attack pose; its patrol is started afresh even when it was
  // already patrolling, so that it walks on.
  EN_Enemigo* quien = visitante_ ? visitante_.get() : enemigo.get();
  // If no enemy was remembered from the trigger, the lured one is used.
  if (quien) quien->ActivarEstado(EN_Enemigo::EstadoEnemigo::Patrulla, EN_Enemigo::EventoEspecial::Nulo, false);
  co_await engine::Wait(kDuracionParticulas);
  if (engine::SceneObject* o = particulasExplosion.get()) o->setActive(false);
}
