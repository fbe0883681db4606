#pragma once
// UI_Observacion: the hint box. Shows one hint or observation for a few seconds; a new hint replaces
// the one on screen (the old one stays up until the new one appears).
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UI_Observacion : public engine::Component {
 public:
  static constexpr float kRetrasoSegundos = 0.25f;  // from the request to the hint showing
  static constexpr float kDuracionSegundos = 3.5f;  // how long a hint stays
  // What the panel's text holds while no hint is shown.
  inline static const std::string TextoEnReposo;

  // Shows `t` in the hint box, replacing whatever hint is on its way or on screen.
  void Observar(std::string t);
  // Removes the hint at once (the examine close-up calls it when it ends).
  void DetenerObservacion();

  void awake() override;

 private:
  engine::Routine MostrarObservacion(std::string t);
  void Restaurar();

  engine::Ref<engine::Image> imagen_;  // the panel image, on this object
  engine::Ref<engine::Text> texto_;    // the first text below this object
  engine::RoutineHandle rutina_;       // the hint routine started last
};
