#pragma once
// ES_EstadoEscena: the state of one game scene: how many times the player has been caught, the
// cameras and listener in use, and the mixer group every positional one-shot plays through.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioListener;
class AudioMixerGroup;
}  // namespace engine

class ES_EstadoEscena : public engine::Component {
 public:
  static constexpr std::int32_t kCapturasMaximas = 6;

  // The scene's instance, set at creation.
  inline static engine::Ref<ES_EstadoEscena> estadoEscena;

  // The camera the player sees through now: his own, or a hiding spot's while hidden.
  engine::Ref<engine::Camera> camaraPrincipal;
  engine::Ref<engine::Camera> camaraJugador;
  // Switched off while the drone's or a hiding spot's camera is in use.
  engine::Ref<engine::AudioListener> audioListenerJugador;
  // Every positional one-shot of the game plays through this group.
  std::shared_ptr<engine::AudioMixerGroup> audioGlobal;
  std::int32_t vidas = 0;  // catches in this scene

  void awake() override;

  void SumarVida() { ++vidas; }
  void RestarVida() { --vidas; }
  std::int32_t Vidas() const { return vidas; }
  // Exactly six catches; seven and above do not count as run out, and the catch entries never get there.
  bool SinVidas() const { return vidas == kCapturasMaximas; }
};
