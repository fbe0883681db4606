#pragma once
// IntroToMenu: the intro scene's timer. 7.3 s after the scene starts it loads the menu directly,
// without the loading panel.
#include "engine/scene/Component.h"

class IntroToMenu : public engine::Component {
 public:
  static constexpr float kEspera = 7.3f;  // seconds of game time

  void start() override;

 private:
  engine::Routine IrAlMenu();
};
