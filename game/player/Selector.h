#pragma once
// Selector: decides which object a ray selects. Implemented by a component on the SelectionManager's
// own object.
#include "engine/scene/Camera.h"

namespace engine {
class SceneObject;
}

class Selector {
 public:
  virtual ~Selector() = default;
  virtual void Check(const engine::Ray& ray) = 0;
  // The object the last Check selected, or null.
  virtual engine::SceneObject* GetSelection() = 0;
};
