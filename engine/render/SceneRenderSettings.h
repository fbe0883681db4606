#pragma once
// SceneRenderSettings: a scene's fog and ambient light as scene data. At its start it writes them into
// RenderSettings (which every scene change resets to the defaults before the new scene starts).
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneRenderSettings : public Component {
 public:
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};

  void start() override;
};

}  // namespace engine
