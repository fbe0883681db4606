#pragma once
// AudioListener: the ears of the scene, at its object's position and facing its forward axis. One is
// in use at a time: the most recently enabled one on an active object (a warning is logged when a
// second one is enabled). With none enabled nothing is heard.
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // The listener in use, or null.
  static AudioListener* current();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
