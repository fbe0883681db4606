#pragma once
// UI_Entrar: the enter button. It is kept dark, so it never takes a tap; entering happens through the
// hand button and the keys.
#include "engine/core/Object.h"
#include "game/player/UI_Boton.h"

class JG_Jugador;
class JG_Vision;

class UI_Entrar : public UI_Boton {
 public:
  // Finds the scene's player and view ray (held, not used).
  void awake() override;
  void update() override;

 private:
  engine::Ref<JG_Jugador> jugador_;
  engine::Ref<JG_Vision> vision_;
};
