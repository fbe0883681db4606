/*
 * Turns a scene request into a delayed, chance-based trap. The operation spawnCapCan only starts
 * spawnCapCoro, which draws the delay and the chance, waits, and then either ends or plays the
 * sound and creates the trap. The fields are read after the wait, so a change made meanwhile still
 * counts.
 */
#include "game/enemies/SpawnBearTrap.h"

#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"

static const engine::ComponentClass<SpawnBearTrap> registration("SpawnBearTrap", [](auto& c) {
  c.field("_percentSpawn", &SpawnBearTrap::_percentSpawn, engine::Range{0, 1});
  c.field("capcan", &SpawnBearTrap::capcan);
  c.field("spawnCapcan", &SpawnBearTrap::spawnCapcan);
  c.operation("spawnCapCan", &SpawnBearTrap::spawnCapCan);
});

void SpawnBearTrap::spawnCapCan() { startRoutine(spawnCapCoro()); }

engine::Routine SpawnBearTrap::spawnCapCoro() {
  const float espera = engine::Random::range(0.5f, 4.0f);
  const float r = engine::Random::value();
  co_await engine::Wait(espera);
  // The comparison is strict: with _percentSpawn at 0.25 a draw of 0.2 goes on, while a draw of
  // 0.25 ends the routine here.
  if (!(r < _percentSpawn)) co_return;
  if (const engine::SceneObject* s = spawnCapcan.get()) spawnCapcanV = s->transform().position();
  if (ST_Audio* audio = ST_Audio::audio.get())
    if (const Sonidos* sonidos = Sonidos::sonidos.get()) {
      const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
      audio->ReproducirAudioEnPosicion(sonidos->BearTrap, transform().position(), kVolumen,
                                       escena ? escena->audioGlobal : nullptr);
    }
  if (capcan) world().instantiate(*capcan, spawnCapcanV, engine::Quat(1, 0, 0, 0));
}
