#pragma once
// RayProvider: makes the ray a SelectionManager picks along. Implemented by a component on the
// manager's own object.
#include "engine/scene/Camera.h"

class RayProvider {
 public:
  virtual ~RayProvider() = default;
  virtual engine::Ray CreateRay() = 0;
};
