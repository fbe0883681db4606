#pragma once
// fps: asks the platform for 50 frames per second (instead of pacing the frames itself).
#include "engine/scene/Component.h"

class fps : public engine::Component {
 public:
  static constexpr int kFotogramasPorSegundo = 50;

  void start() override;
};
