#pragma once
// UI_Ver_Comic: the menu's comic screen, opened by a tap on its own object and closed by the end of
// the show or the back button (Escape). The show runs unseen in the background while the screen is
// closed; its end then changes nothing.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

class UI_Diapositivas;

class UI_Ver_Comic : public engine::Component {
 public:
  static constexpr float kVolumenMenuCerrado = -10;  // dB of the menu music while the comic is closed
  static constexpr float kVolumenMenuAbierto = -80;

  engine::Ref<engine::SceneObject> canvasComic;
  engine::Ref<engine::SceneObject> canvasMenu;
  engine::Ref<UI_Diapositivas> diapositivas;
  engine::Ref<engine::AudioSource> musicaComic;
  std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup;
  bool comicAbierto = false;

  void start() override;
  void update() override;
  void onTap() override { Activar_Comic(); }

  void Activar_Comic();
  void Desactivar_Comic();
};
