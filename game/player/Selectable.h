#pragma once
// Selectable: an object the ResponsiveSelector weighs; its label shows how squarely the ray points at it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class Selectable : public engine::Component {
 public:
  engine::Ref<engine::Text> lookPercentageLabel;
  float LookPercentage = 0;  // the cosine between the ray and the way to this object

  void update() override;
};
