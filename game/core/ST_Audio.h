#pragma once
// ST_Audio: the scene's pool of ten positional sources for one-shot sounds (doors, items, puzzles,
// traps, voices). A request takes the first source that is not playing; with all ten busy it is
// dropped, so a playing sound is never cut off. Playing allocates nothing and looks at ten sources.
#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class SceneObject;
}  // namespace engine

class ST_Audio : public engine::Component {
 public:
  static constexpr int kFuentes = 10;
  static constexpr float kDistanciaMaxima = 7;  // metres: linear roll-off from full at 0 to silent here

  // The scene's pool, set at creation.
  inline static engine::Ref<ST_Audio> audio;

  void awake() override;

  // Plays `audioClip` once at `posicion` (world space) at `volumen` (0 to 1) through `audioMixerGroup`,
  // or drops the request when all ten sources are playing.
  void ReproducirAudioEnPosicion(const std::shared_ptr<engine::AudioClip>& audioClip, const engine::Vec3& posicion,
                                 float volumen, const std::shared_ptr<engine::AudioMixerGroup>& audioMixerGroup);

  // The pooled sources, in the order they are tried.
  engine::AudioSource* Fuente(int indice) const;

 private:
  engine::Ref<engine::SceneObject> padre_;
  std::array<engine::Ref<engine::AudioSource>, kFuentes> fuentes_;
};
