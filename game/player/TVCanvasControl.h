#pragma once
// TVCanvasControl: the slider of the old-television resolution.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class TV_Effect;

class TVCanvasControl : public engine::Component {
 public:
  engine::Ref<TV_Effect> _tv;

  void Resolution(float f);
};
