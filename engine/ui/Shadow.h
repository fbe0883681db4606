#pragma once
// Shadow: a drop shadow under the graphic on the same object, drawn while the component is enabled.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};   // canvas units
  bool useGraphicAlpha = true;  // the shadow's alpha is also multiplied by the graphic's
};

}  // namespace engine
