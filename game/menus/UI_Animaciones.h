#pragma once
// UI_Animaciones: eases an image's opacity towards a target, a share of the remaining way each frame,
// and sets it exactly once within 0.05 of it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/player/UI_EscenaJuego.h"

namespace engine {
class Image;
}

class UI_Animaciones : public engine::Component {
 public:
  static constexpr float kCerca = 0.05f;

  UI_EscenaJuego escenaJuego;
  engine::RoutineHandle rutinaAlfa;

  void Efecto_Alfa_Interpolacion(engine::Image* imagen, float transparencia, float velocidad);

 private:
  engine::Routine Alfa_Interpolacion(engine::Ref<engine::Image> imagen, float transparencia, float velocidad);
};
