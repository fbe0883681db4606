#pragma once
// UI_BotonTrampa: the one free-yourself button that every bear trap shares. It holds at most one
// listener, the trap that holds the player now: a catch replaces the previous trap's listener and the
// release removes it, so a tap never reaches a trap that let go (or has been destroyed).
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class UI_BotonTrampa : public engine::Component {
 public:
  engine::Ref<engine::Button> boton;  // the button on this object when the scene leaves it empty

  // Hands the button to `alPulsar`, taking it from whoever had it.
  void Escuchar(std::function<void()> alPulsar);
  void Callar();
  bool Escuchando() const { return id_ != 0; }

  void awake() override;

 private:
  int id_ = 0;
};
