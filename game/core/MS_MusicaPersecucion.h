#pragma once
// MS_MusicaPersecucion: the chase music. The source is held at `volumen` every frame (the enemy voices
// and the death sequences fade it by writing `volumen`); the versions take turns, and a switch is
// made only while the music is silent or nearly so.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class MS_MusicaPersecucion : public engine::Component {
 public:
  // Above this source volume a version switch is refused.
  static constexpr float kUmbralCambio = 0.1f;

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> versiones;
  std::int32_t versionActual = 0;  // index into versiones of the version loaded now
  float volumen = 0;               // 0 to 1

  void update() override;

  void Reproducir();
  void Detener();
  // Loads and starts the next version (after the last, the first), unless the source's volume is
  // above 0.1. Without versions it does nothing.
  void CambiarDeAudio();
};
