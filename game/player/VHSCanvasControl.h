#pragma once
// VHSCanvasControl: the sliders of the tape-noise settings, each setting one value of the effect.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class VHS_Effect;

class VHSCanvasControl : public engine::Component {
 public:
  engine::Ref<VHS_Effect> _vhs;

  void OffsetColor(float f);
  void VerticalOffset(float f);
  void OffsetDistortion(float f);
  // The noise texture's intensity.
  void NoiseTexture(float f);
};
