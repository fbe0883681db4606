#pragma once
// FloatingUI_Manager: collects every floating icon of the scene two seconds after start and can switch
// them all off or on (scene events); with disableOnStart it keeps them all off.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

class FloatingUI_Manager : public engine::Component {
 public:
  static constexpr float kEsperaRecoger = 2;  // seconds from start until the icons are collected

  std::vector<engine::Ref<engine::SceneObject>> FloatingImages;
  bool disableOnStart = false;

  void enableImages();
  void disableImages();

  void start() override;
  void update() override;

 private:
  engine::Routine waitAssign();
};
