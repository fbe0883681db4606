#pragma once
// Light: a directional, point or spot light, shaded per pixel in the forward pass. Each object is
// lit by its strongest lights, as many as the quality level allows (RenderQuality).
// A directional light shines along its object's forward axis (+Z), a spot light too.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;           // metres; point and spot lights reach no further
  float spotAngle = 30;       // degrees, the full cone
  float bounceIntensity = 1;  // indirect intensity; kept for content, no bounced light is computed

  // Enabled lights on active objects, in scene order.
  static std::vector<Light*> allLights();
};

}  // namespace engine
