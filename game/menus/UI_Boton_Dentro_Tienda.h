#pragma once
// UI_Boton_Dentro_Tienda: a section tab of the skin shop: shows its section, hides the other and
// colours the two tabs.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class Graphic;
}  // namespace engine

class UI_Boton_Dentro_Tienda : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> estaSeccion;
  engine::Ref<engine::SceneObject> otraSeccion;
  bool seleccionadoPorDefecto = false;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonEstaSeccion;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonOtraSeccion;
  engine::Color colorDeseleccionado{0.4f, 0.4f, 0.4f, 1};
  engine::Ref<engine::AudioSource> seleccionar_1;

  void start() override;
  void onTap() override { Seleccionar(); }

  void Seleccionar();
};
