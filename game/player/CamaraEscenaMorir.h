#pragma once
// CamaraEscenaMorir: on the camera of the death scene, whose animation calls its three operations: a
// sound, the enemy moving on, and at the end a panel, a boom and, five seconds later, the menu.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class CamaraEscenaMorir : public engine::Component {
 public:
  static constexpr float kEsperaMenu = 5;  // seconds from the end panel to the menu load

  engine::Ref<engine::Animator> animatorEnemigo;  // the enemy of the death scene
  engine::Ref<engine::AudioSource> audioFuente;
  engine::Ref<engine::SceneObject> canvas;  // the end panel, inactive at first
  engine::Ref<engine::AudioSource> boom;

  void Activar_Audio();
  void Mover_Enemigo();
  void Fin_Del_Juego();

 private:
  engine::Routine FinDelJuego();
};
