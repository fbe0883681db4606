/*
 * Keeps the music source's volume equal to `volumen` and steps through the versions. Fading
 * therefore means writing `volumen`: update copies it to the source, and CambiarDeAudio reads the
 * source to decide whether a switch may happen. Reproducir and Detener act on whatever clip the
 * source holds.
 */
#include "game/core/MS_MusicaPersecucion.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<MS_MusicaPersecucion> registration("MS_MusicaPersecucion", [](auto& c) {
  c.field("audioSource", &MS_MusicaPersecucion::audioSource);
  c.field("versiones", &MS_MusicaPersecucion::versiones);
  c.field("versionActual", &MS_MusicaPersecucion::versionActual);
  c.field("volumen", &MS_MusicaPersecucion::volumen);
  c.operation("Reproducir", &MS_MusicaPersecucion::Reproducir);
  c.operation("Detener", &MS_MusicaPersecucion::Detener);
  c.operation("CambiarDeAudio", &MS_MusicaPersecucion::CambiarDeAudio);
});

void MS_MusicaPersecucion::update() {
  if (audioSource) audioSource->volume = volumen;
}

void MS_MusicaPersecucion::Reproducir() {
  if (audioSource) audioSource->play();
}

void MS_MusicaPersecucion::Detener() {
  if (audioSource) audioSource->stop();
}

void MS_MusicaPersecucion::CambiarDeAudio() {
  // The source still holds last frame's `volumen` when this runs before this frame's update.
  if (!audioSource || versiones.empty() || audioSource->volume > kUmbralCambio) return;
  ++versionActual;
  // With 3 versions, index 2 becomes 3 and wraps to 0. A negative index from the scene, such as
  // -5, also lands on 0, so the lookup below stays in range.
  if (versionActual >= static_cast<std::int32_t>(versiones.size()) || versionActual < 0) versionActual = 0;
  audioSource->clip = versiones[static_cast<std::size_t>(versionActual)];
  audioSource->play();
}
