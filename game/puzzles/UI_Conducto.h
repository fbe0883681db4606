#pragma once
// UI_Conducto: the HUD's duct button with its own hold-to-fill circle. While `enVista` it shows and
// fills at `Speed` per second for as long as a finger holds it; full, it calls `completado` one frame
// later, once per fill. Hidden (`enVista` false) it stays empty.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/player/UI_Boton.h"

namespace engine {
class Image;
}

class UI_Conducto : public UI_Boton {
 public:
  using Completado = std::function<void()>;

  engine::Ref<engine::Image> circulo;
  Completado completado;
  bool _completado = false;  // completado has run for the current fill
  float Speed = 0;           // fill per second, written by the hatch
  bool enVista = false;      // the button is usable

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  // The lifting finger ends the hold, so the fill stops with it.
  void onPointerUp(engine::PointerEventData& event) override;

 private:
  engine::Routine Rellenar();
};
