#pragma once
// FL_Final_Normal: the script of the normal ending. The player breaks out through a window and runs
// while the enemy appears; then the final panel shows and, 5 s later, the game goes back to the menu.
// The scene's timeline calls the steps at their moments; nothing in code does.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

class FL_Final_Normal : public engine::Component {
 public:
  // The exposed parameter of audioMixer's mixer that Escapar lowers, and the value, in decibels.
  inline static const std::string kParametroMezclador = "VolumenMusica";
  static constexpr float kVolumenEscape = -60;
  static constexpr float kRapidezDesvanecer = 0.5f;  // per second, as a share of the volume left
  static constexpr float kEsperaMenu = 5;            // seconds from the final panel to the menu load

  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::AudioSource> vidrioRompiendose;
  engine::Ref<engine::AudioSource> corriendoConcreto;
  engine::Ref<engine::AudioSource> boom;
  engine::Ref<engine::AudioSource> boomInstantaneo;
  engine::Ref<engine::AudioSource> vozFinal;
  engine::Ref<engine::AudioSource> suspenso;
  std::shared_ptr<engine::AudioMixerGroup> audioMixer;
  engine::Ref<engine::SceneObject> enemigo;
  engine::Ref<engine::SceneObject> ventanaSana;
  engine::Ref<engine::SceneObject> ventanaRota;
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::SceneObject> puerta;

  void update() override;

  void Escapar();
  void ReproducirCorriendoConcreto();
  void Boom();
  void ReproducirSuspenso();
  void ReproducirVozFinal();
  void CambiarToma();
  void ActivarCanvas();
  void RedireccionarEscenaMenu();

  bool Desvaneciendo() const { return desvanecerCorriendo_; }

 private:
  // Set by ReproducirCorriendoConcreto and never cleared: the running fades for the rest of the scene.
  bool desvanecerCorriendo_ = false;
};
