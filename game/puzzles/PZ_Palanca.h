#pragma once
// PZ_Palanca: the lever that works a bolted door. A battery goes in first (one use); a later use pulls
// the lever, which opens the door past its bolt for good.
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
}  // namespace engine
class IT_Puerta;

class PZ_Palanca : public IT_Interactivo {
 public:
  static constexpr float kEsperaSonidoPuerta = 1.75f;  // seconds from the pull to the door's sound

  engine::Ref<IT_Puerta> puerta;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> bateria;  // shown in the lever's box once placed
  engine::Ref<engine::AudioSource> audioSourcePuerta;

  void Interaccionar(Accion accion, bool seSolto) override;
  void ReproducirSonido();

  bool Bajada() const { return bajada; }
  bool BateriaColocada() const { return bateriaColocada; }

  void start() override;
  void update() override;

 private:
  bool bajada = false;
  bool bateriaColocada = false;
  std::string pista;
};
