#pragma once
// UI_Iniciar_Escena_Juego: a game scene opens behind a black image for one second while a suspense
// sound plays at the player.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class UI_Iniciar_Escena_Juego : public engine::Component {
 public:
  static constexpr float kEspera = 1.0f;  // seconds behind the black image

  engine::Ref<engine::Image> fondoNegro;

  void start() override;

 private:
  engine::Routine Iniciar();
};
