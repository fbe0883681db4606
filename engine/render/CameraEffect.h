#pragma once
// CameraEffect: a screen effect on a camera's object. Every frame the camera draws, its image is
// drawn through `material` (a shader found by name, e.g. "Effects/TapeNoise") before it reaches
// the camera's target; several effects on one camera apply in component order.
//
// onRenderImage() runs for every drawn frame of the camera right before the material is used,
// also in headless runs (where nothing is drawn), so that effects that change their material
// each frame behave the same everywhere. A disabled component, a null material, or a quality
// level without screen effects skips the effect (onRenderImage() still runs while enabled).
//
// The effect's shader reads the camera image as _MainTex, its size as _MainTex_TexelSize
// (1/width, 1/height, width, height) and the time as _Time (t/20, t, 2t, 3t, in seconds of
// scaled time), besides the material's own parameters.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraEffect : public Component {
 public:
  std::shared_ptr<Material> material;

  // The material drawn with; a subclass that keeps its material in a field of its own returns it.
  virtual std::shared_ptr<Material> effectMaterial() const { return material; }
  virtual void onRenderImage() {}
};

}  // namespace engine
