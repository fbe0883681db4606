#pragma once
// EndToMenu: the way back to the menu from an end scene. Its two operations are called by the end
// scene's animation or timeline events: at once, or after OmgDelay seconds.
#include "engine/scene/Component.h"

class EndToMenu : public engine::Component {
 public:
  float OmgDelay = 0;  // seconds of game time

  // Loads the menu through the scene's loading panel.
  void GoToMenushka();
  // The same, OmgDelay seconds from now (the next frame at the earliest).
  void GoToMenushkaBefore();

 private:
  engine::Routine IrAlMenuTrasEspera();
};
