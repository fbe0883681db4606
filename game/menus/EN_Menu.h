#pragma once
// EN_Menu: the character in the menu scene. A few seconds after the menu opens, and then every 15 to
// 20 s, it switches between its two animations; after each switch it stops typing and murmurs
// (0.4 s), then types again (4.7 s).
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class EN_Menu : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> tecleando;
  engine::Ref<engine::AudioSource> murmullo;
  std::string primerTrigger = "Estirarse";
  std::string segundoTrigger = "Teclear";
  std::int32_t estadoTrigger = 1;

  void start() override;

  void ReproducirTrigger();
  void ResetearTriggers();
  void DesactivarAudioSource();
  void ReactivarAudioSource();
};
