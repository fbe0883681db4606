#pragma once
// UI_Boton_Cofre: the chest button of the menu. It notes when every skin has been unlocked; the
// button then greys out and stops taking taps, since a chest could give nothing more.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Image;
}

class SC_Cofre;
class UI_VisualizadorSkins;

class UI_Boton_Cofre : public engine::Component {
 public:
  engine::Ref<SC_Cofre> cofre;
  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::Image> boton;
  bool todasDesbloqueadas = false;

  void start() override;
  void onDestroy() override;
  void onTap() override;

  void Consultar_TodasLasSkins();

 private:
  engine::SceneEvent::ListenerId escucha_ = 0;
};
