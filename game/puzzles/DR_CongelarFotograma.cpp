/*
 * Alternates the camera between a frozen and a normal picture in an endless routine, using the
 * clear flags and culling mask saved on enable. Restaurar serves both the end of a freeze and the
 * switch-off.
 */
#include "game/puzzles/DR_CongelarFotograma.h"

#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<DR_CongelarFotograma> registration("DR_CongelarFotograma", [](auto& c) {
  c.field("tiempoMaximoVariacion", &DR_CongelarFotograma::tiempoMaximoVariacion);
  c.operation("CongelarFotograma", &DR_CongelarFotograma::CongelarFotograma);
});

void DR_CongelarFotograma::awake() { ObtenerReferencias(); }

void DR_CongelarFotograma::ObtenerReferencias() { camaraPropia = object().getComponent<engine::Camera>(); }

void DR_CongelarFotograma::onEnable() {
  // Saving must come before the routine starts, since the routine overwrites these settings and a
  // later save would record the frozen ones.
  if (const engine::Camera* c = camaraPropia.get()) {
    banderasOriginales = c->clearFlags;
    mascaraOriginal = c->cullingMask;
  }
  CongelarFotograma();
}

void DR_CongelarFotograma::onDisable() { Restaurar(); }

void DR_CongelarFotograma::Restaurar() {
  if (engine::Camera* c = camaraPropia.get()) {
    c->clearFlags = banderasOriginales;
    c->cullingMask = mascaraOriginal;
  }
}

void DR_CongelarFotograma::CongelarFotograma() {
  // Stopping the earlier routine keeps a single loop running; two would thaw each other's freezes.
  if (rutinaCongelar) stopRoutine(rutinaCongelar);
  rutinaCongelar = startRoutine(RutinaCongelarFotograma());
}

engine::Routine DR_CongelarFotograma::RutinaCongelarFotograma() {
  while (true) {
    if (engine::Camera* c = camaraPropia.get()) {
      // Drawing nothing and clearing nothing leaves the last picture on screen.
      c->clearFlags = engine::CameraClear::Nothing;
      c->cullingMask = 0;
    }
    // With a maximum of 1, the freeze lasts a random 0 to 1 s and the normal picture after it a
    // full 1 s.
    co_await engine::Wait(engine::Random::range(0.0f, tiempoMaximoVariacion));
    Restaurar();
    co_await engine::Wait(tiempoMaximoVariacion);
  }
}
