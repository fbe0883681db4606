/*
 * Builds a fixed pool of audio sources in awake and lends them out for one-shot sounds. Each
 * request scans `fuentes_` from the start, so low indices are reused most readily; a source
 * becomes free again simply by finishing its clip. The static `audio` gives other code access to
 * the pool.
 */
#include "game/core/ST_Audio.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

static const engine::ComponentClass<ST_Audio> registration("ST_Audio");

namespace {
const char* const kNombrePadre = "ST_Audio_Fuentes";
const char* const kNombreFuente = "ST_Audio_Fuente_";
}  // namespace

void ST_Audio::awake() {
  audio = this;
  // The pool sits on a root object of its own so that moving a source to a sound's position moves
  // nothing else; it goes with the scene.
  engine::SceneObject& padre = world().createObject(kNombrePadre);
  padre_ = &padre;
  for (int i = 0; i < kFuentes; ++i) {
    // Children are named ST_Audio_Fuente_0 to ST_Audio_Fuente_9, matching their index in
    // `fuentes_`.
    engine::SceneObject& hijo = world().createObject(kNombreFuente + std::to_string(i), &padre);
    auto& fuente = hijo.addComponent<engine::AudioSource>();
    fuente.playOnAwake = false;
    fuente.spatialBlend = 1;
    fuente.rolloffMode = engine::AudioRolloffMode::Linear;
    fuente.minDistance = 0;
    // With linear roll-off from 0 to 7 m, a sound 3.5 m away is heard at half its volume.
    fuente.maxDistance = kDistanciaMaxima;
    fuentes_[static_cast<std::size_t>(i)] = &fuente;
  }
}

void ST_Audio::ReproducirAudioEnPosicion(const std::shared_ptr<engine::AudioClip>& audioClip,
                                         const engine::Vec3& posicion, float volumen,
                                         const std::shared_ptr<engine::AudioMixerGroup>& audioMixerGroup) {
  for (const auto& ref : fuentes_) {
    engine::AudioSource* fuente = ref.get();
    // If sources 0 and 1 are playing, the request goes to 2. A source that no longer exists is
    // passed over.
    if (!fuente || fuente->isPlaying()) continue;
    fuente->clip = audioClip;
    fuente->transform().setPosition(posicion);
    fuente->volume = volumen;
    // A looping source would never stop playing and would hold its place in the pool for good.
    fuente->loop = false;
    fuente->outputAudioMixerGroup = audioMixerGroup;
    fuente->play();
    return;
  }
}

engine::AudioSource* ST_Audio::Fuente(int indice) const {
  // An index outside 0 to 9 gives null, so callers must check the result.
  if (indice < 0 || indice >= kFuentes) return nullptr;
  return fuentes_[static_cast<std::size_t>(indice)].get();
}
