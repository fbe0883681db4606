#pragma once
// TEVRA_PAuse: the pause behind the pause panel. Pausing locks the panel's settings and close buttons
// and hides the look pad at once; 0.3 s later (the game still runs meanwhile) time stands still and
// the buttons work again. Resuming restores the time scale `tmscl` at once.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
}  // namespace engine

class TEVRA_PAuse : public engine::Component {
 public:
  static constexpr float kEsperaPausa = 0.3f;     // seconds of game time
  static constexpr float kEsperaReanudar = 1.0f;  // seconds of game time

  float tmscl = 0;  // the time scale restored on resume; the scenes set it (1: normal speed)
  engine::Ref<engine::SceneObject> Lookpad;
  engine::Ref<engine::Button> Settings;
  engine::Ref<engine::Button> Close;

  void Pause();
  void Unpause();
  // Resumes after 1 s; nothing starts it.
  engine::Routine unpause();

 private:
  engine::Routine pause();
};
