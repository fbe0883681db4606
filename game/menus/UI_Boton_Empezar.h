#pragma once
// UI_Boton_Empezar: the main menu's panel changes. Home, start and credits panels each sit under a
// canvas group; opening or closing one cross-fades from the outgoing group to the incoming one in
// 0.3 s. Taps move to the incoming group at once, so an interrupted fade simply turns round from the
// opacities it had reached.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

class UI_Boton_Empezar : public engine::Component {
 public:
  static constexpr float kDuracion = 0.3f;  // seconds of a cross-fade

  engine::Ref<engine::CanvasGroup> canvasGroupInicio;
  engine::Ref<engine::CanvasGroup> canvasGroupEmpezar;
  engine::Ref<engine::CanvasGroup> canvasGroupCredits;

  engine::RoutineHandle rutinaAbrirEmpezar;
  engine::RoutineHandle rutinaCerrarEmpezar;
  engine::RoutineHandle rutinaAbrirCredits;
  engine::RoutineHandle rutinaCerrarCredits;

  void onTap() override { AbrirPanelEmpezar(); }

  void AbrirPanelEmpezar();
  void CerrarPanelEmpezar();
  void FlechaCerrar() { CerrarPanelEmpezar(); }
  void AbrirPanelCredits();
  void CerrarPanelCredits();

 private:
  // Stops both fades of one panel and starts `nueva` from `saliente` to `entrante`.
  void Cambiar(engine::RoutineHandle& nueva, engine::RoutineHandle& otra, engine::CanvasGroup* saliente,
               engine::CanvasGroup* entrante);
  engine::Routine Fundido(engine::Ref<engine::CanvasGroup> saliente, engine::Ref<engine::CanvasGroup> entrante);
};
