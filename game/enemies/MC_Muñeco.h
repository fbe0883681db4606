#pragma once
// MC_Muñeco: a doll that sometimes (26 times in 100) reacts to the player walking past: it plays its
// reaction and a sound, and 0.75 s later the first enemy hears the doll where the player was. A
// second reaction within that time restarts the wait, so only the last position reaches the enemy.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class EN_Enemigo;

class MC_Muñeco : public engine::Component {
 public:
  static constexpr const char* kEstadoReaccion = "Reaccionar";
  static constexpr int kUmbral = 25;  // reacts when a draw from 0 to 99 is at most this
  static constexpr float kEsperaAlerta = 0.75f;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> sonido;

  engine::RoutineHandle rutinaAlerta;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine AlertarEnemigo(engine::Vec3 posicion);
};
