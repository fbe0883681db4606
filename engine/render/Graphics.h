#pragma once
// Graphics: direct drawing services beside the per-frame drawing of the cameras: drawing a camera
// on demand, drawing a texture through a material, reading pixels back. Everything here needs an
// open window (Window::open) except where it says otherwise.
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Camera.h"

namespace engine {

class Graphics {
 public:
  // A drawing context exists (a window is open).
  static bool available();

  // Draws `camera` now into its target texture (or the screen image when it has none), with its
  // effects. Headless, only the camera's effects get their onRenderImage() call.
  static void render(Camera& camera);

  // Draws `source` (null: no picture; the shader reads black) through `material` (null: a plain
  // copy) over the whole of `destination` (null: the screen image, which the next frame shows).
  static void blit(const RenderTexture* source, RenderTexture* destination, Material* material);

  // The pixels of a render texture, RGBA with 8 bits a channel, bottom row first; empty when the
  // texture was never drawn into or nothing can be read.
  static std::vector<std::uint8_t> readPixels(const RenderTexture& texture);

  struct FrameStats {
    int camerasDrawn = 0;
    int objectsDrawn = 0;  // renderer draws (outline shells not counted)
    int objectsCulled = 0;
    int drawCalls = 0;
  };
  static const FrameStats& lastFrame();
};

}  // namespace engine
