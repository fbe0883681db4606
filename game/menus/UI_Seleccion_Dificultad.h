#pragma once
// UI_Seleccion_Dificultad: the start panel's difficulty buttons, one per difficulty in value order
// (Extremo 0 ... Fantasma 4). Exactly one is chosen: white, a little larger, shadowed, drawn above the
// others and with its description shown. Facil is chosen before the first frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class Shadow;
}  // namespace engine

class UI_Seleccion_Dificultad : public engine::Component {
 public:
  static constexpr std::int32_t kPreseleccion = 3;  // Facil
  static constexpr float kEscalaElegido = 1.1f;

  std::vector<engine::Ref<engine::Image>> botones;
  std::vector<engine::Ref<engine::Shadow>> sombraBotones;
  std::vector<engine::Ref<engine::SceneObject>> dificultades_Informacion;
  std::int32_t dificultad = 0;
  engine::Color colorSeleccionado{1, 1, 1, 1};
  engine::Color colorDeseleccionado{0.25f, 0.25f, 0.25f, 1};

  void start() override;

  void Dificultad_Seleccionada(int dificultad);
};
