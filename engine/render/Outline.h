#pragma once
// Outline: a coloured rim around the object's renderers, drawn as a shell pushed out along the
// normals by `outlineWidth` pixels behind the object itself. Width 0 draws nothing.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Outline : public Component {
 public:
  float outlineWidth = 2;  // pixels, 0 to 10
  Color outlineColor{1, 1, 1, 1};
};

}  // namespace engine
