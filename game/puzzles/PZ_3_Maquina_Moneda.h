#pragma once
// PZ_3_Maquina_Moneda: the coin machine in the cinema. Each use shakes it for a second and a half and
// then drops a new coin in front of it; a use while it shakes does nothing.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Template;
}

class PZ_3_Maquina_Moneda : public IT_Interactivo {
 public:
  static constexpr float kVolumen = 0.25f;
  static constexpr float kDuracionVibracion = 1.5f;
  static constexpr float kPasoVibracion = 0.07f;

  std::shared_ptr<engine::Template> monedaPlantilla;  // the coin each use creates

  bool Lanzando() const { return lanzando; }

  void Interaccionar(Accion accion, bool seSolto) override;
  void onEnable() override;

 private:
  engine::Routine LanzarMoneda();

  engine::Vec3 desplazamientoMoneda{0, -0.16f, -0.75f};  // where the coin appears, in local coordinates
  float velocidadMoneda = 2;                             // along the machine's down direction
  float magnitudVibracion = 0.75f;                       // degrees per axis of one shake step
  bool lanzando = false;
  engine::RoutineHandle rutinaMoneda;
};
