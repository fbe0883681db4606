#pragma once
// RenderSettings: the scene's fog and ambient light. Every new World and every scene change start
// from the defaults; the reset comes after the new scene's objects are woken, so a scene sets its
// fog from start() or later.
//   exponential:          fog factor f = exp(-density * distance)
//   exponential squared:  f = exp(-(density * distance)^2)
//   linear:               f = (end - distance) / (end - start)
// A surface's colour becomes mix(fogColor, colour, f), with the distance along the camera's
// forward axis.
#include "engine/core/Math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static bool fog;
  static Color fogColor;
  static float fogDensity;
  static FogMode fogMode;
  static float fogStartDistance;
  static float fogEndDistance;
  static Color ambientLight;

  static void reset();
  // The factor of the surface's own colour that is left at `distance` (1 without fog).
  static float fogFactor(float distance);
};

}  // namespace engine
