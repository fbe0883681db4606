#pragma once
// WindZone: wind for foliage and cloth. The game sets and scales these values; nothing drawn
// moves with them yet.
#include "engine/scene/Component.h"

namespace engine {

enum class WindZoneMode { Directional, Spherical };

class WindZone : public Component {
 public:
  WindZoneMode mode = WindZoneMode::Directional;
  float radius = 20;  // metres, spherical zones
  float windMain = 1;
  float windTurbulence = 1;
  float windPulseMagnitude = 0.5f;
  float windPulseFrequency = 0.01f;  // pulses per second
};

}  // namespace engine
