#pragma once
// What each quality level (Quality::level(), 0 to 5) costs when drawing.
namespace engine {

struct RenderQuality {
  float resolutionScale;  // of the window's size, for the 3-D image (the UI is always full size)
  int lightsPerObject;    // strongest lights shading each object
  bool screenEffects;     // camera effects (CameraEffect)
  bool outlines;          // outline shells (Outline)

  static const RenderQuality& forLevel(int level);  // clamped to 0..5
  static const RenderQuality& current();            // for Quality::level()
};

}  // namespace engine
