/*
 * Eases a set of sources between full and reduced volume, depending on whether a line to the
 * player is blocked. onEnable records the base volumes and starts the routine, which works from
 * those records each frame; onDisable ends it and restores them.
 */
#include "game/core/ST_AudioHD.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<ST_AudioHD> registration("ST_AudioHD", [](auto& c) {
  c.field("audioSources", &ST_AudioHD::audioSources);
  c.field("jugador", &ST_AudioHD::jugador);
  c.field("layer", &ST_AudioHD::layer);
});

void ST_AudioHD::onEnable() {
  volumenesBase_.clear();
  // A missing source still gets an entry, so both lists keep the same indices.
  for (const auto& fuente : audioSources) volumenesBase_.push_back(fuente ? fuente->volume : 0.0f);
  rutina_ = startRoutine(Amortiguar());
}

void ST_AudioHD::onDisable() {
  // The routine stops first, so it cannot ease the restored volumes away again.
  stopRoutine(rutina_);
  for (std::size_t i = 0; i < audioSources.size() && i < volumenesBase_.size(); ++i)
    if (audioSources[i]) audioSources[i]->volume = volumenesBase_[i];
}

engine::Routine ST_AudioHD::Amortiguar() {
  for (;;) {
    if (jugador) {
      // One line for all sources: it runs from this object, not from each source.
      const bool tapado = engine::Physics::linecast(transform().position(), jugador->transform().position(), layer);
      // At 0.02 s a frame t is 0.1: a blocked source with base 0.8 goes from 0.8 to 0.76 on its
      // way to 0.4. The clamp keeps a frame longer than 0.2 s from overshooting.
      const float t = std::clamp(engine::Time::deltaTime() * kRapidez, 0.0f, 1.0f);
      for (std::size_t i = 0; i < audioSources.size() && i < volumenesBase_.size(); ++i) {
        engine::AudioSource* fuente = audioSources[i].get();
        if (!fuente) continue;
        const float base = volumenesBase_[i];
        const float objetivo = tapado ? base * factorAmortiguado : base;
        fuente->volume += (objetivo - fuente->volume) * t;
      }
    }
    co_await engine::NextFrame();
  }
}
