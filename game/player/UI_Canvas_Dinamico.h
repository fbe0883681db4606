#pragma once
// UI_Canvas_Dinamico: the full-screen layer. Shows an image (the black screen) for a while, then fades
// it out or switches it off; the death sequences and the vent travel use it for their black-outs.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UI_Canvas_Dinamico : public engine::Component {
 public:
  // The scene's instance, set at creation; a later one replaces an earlier one.
  inline static engine::Ref<UI_Canvas_Dinamico> canvas_dinamico;

  engine::Ref<engine::Image> fondoNegro;  // the full-screen black image
  engine::Ref<engine::Text> horaActual;   // part of the layer's content; no code touches it

  // Switches `ui` on, keeps it `segundosParaDesaparecer` seconds, then either fades it from opaque to
  // transparent black over `segundosSuavidad` seconds (desaparecerSuavemente) or switches it off. A
  // negative stay does nothing. An earlier fade is not stopped: both run on, each switching the image
  // off at its own end.
  void Aparecer(engine::Ref<engine::Image> ui, float segundosParaDesaparecer, bool desaparecerSuavemente,
                float segundosSuavidad);

  void awake() override;

 private:
  engine::Routine Desaparecer(engine::Ref<engine::Image> ui, float segundosParaDesaparecer, bool desaparecerSuavemente,
                              float segundosSuavidad);

  engine::RoutineHandle rutina_;  // the fade started last
};
