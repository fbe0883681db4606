#pragma once
// UI_Boton_Tienda: the shop button. A tap fades the shop panel in over 0.45 s and turns the menu
// music down; once it is in, the menu's 3-D camera draws nothing. The shop's close button turns all
// of that back.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioMixerGroup;
class Camera;
class CanvasGroup;
}  // namespace engine

class UI_Boton_Tienda : public engine::Component {
 public:
  static constexpr float kFundido = 0.45f;
  static constexpr float kVolumenAbierta = -20;  // dB of the menu music while the shop is open
  static constexpr float kVolumenCerrada = -10;

  engine::Ref<engine::CanvasGroup> tienda;
  engine::Ref<engine::Camera> camaraDesactivar;
  std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup;
  bool tiendaAbierta = false;

  void onTap() override;
  void CerrarTienda();

 private:
  engine::Routine Abrir();
  engine::RoutineHandle rutina_;
};
