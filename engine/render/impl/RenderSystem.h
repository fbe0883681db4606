#pragma once
// The drawing subsystem of a World (order 90). Every frame it tests every renderer against every
// camera (headless too) and reports visibility changes; with a window open it then draws the
// cameras in depth order into their targets, applies their screen effects, puts the UI on top
// and shows the picture.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace engine {

class Light;
class CameraEffect;

namespace gl {
class Device;
struct Program;
struct Target;
}  // namespace gl

class RenderSystem : public Subsystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  static RenderSystem* current();

  void draw() override;
  void sceneUnloading() override;

  // Graphics::render.
  void renderCamera(Camera& camera);
  const Graphics::FrameStats& stats() const { return stats_; }

  // The picture of the last frame as the window shows it (3-D image and the UI as it stands now)
  // drawn into `into`; false before the first frame.
  bool composePicture(gl::Device& device, gl::Target& into);

  // Draws `source` through `program` over the viewport of the bound frame buffer.
  void fullscreenPass(gl::Program& program, std::uint32_t sourceTexture, int sourceWidth, int sourceHeight,
                      Material* material);

 private:
  struct LightData;
  struct DrawItem;
  // A renderer found inside a camera's view, with the pose it was tested at.
  struct Culled {
    Renderer* renderer;
    Mat4 model;
    Bounds bounds;
  };

  void cull(const std::vector<Camera*>& cameras);
  void deliverVisibility();
  void gatherLights();
  void runEffectCallbacks(Camera& camera);
  void drawCamera(gl::Device& device, Camera& camera, const std::vector<Culled>& visible);
  void drawItems(gl::Device& device, Camera& camera, std::vector<DrawItem>& items, int viewportW, int viewportH);
  void applyEffects(gl::Device& device, Camera& camera, gl::Target& source, gl::Target& target, const int vp[4]);
  void presentFrame(gl::Device& device);
  void blitScreen(gl::Device& device, std::uint32_t into, int w, int h);
  void pace();
  void chooseLights(const Bounds& bounds, int limit, std::vector<int>& out);
  void bindMaterial(gl::Device& device, gl::Program& program, Material& material);

  World& world_;
  Graphics::FrameStats stats_;

  // Renderers seen by some camera in the last pass, and the changes waiting for delivery.
  std::vector<Ref<Renderer>> visible_;
  std::vector<std::pair<Ref<Renderer>, bool>> changes_;
  // Per camera of this frame, the renderers inside its frustum and culling mask.
  std::vector<std::vector<Culled>> perCamera_;
  std::vector<LightData> lights_;
  std::vector<std::pair<float, int>> lightScores_;  // scratch of chooseLights

  // The persistent source picture of cameras with screen effects, by camera instance id. It keeps
  // the camera's last image while the camera draws nothing.
  std::map<std::uint64_t, std::pair<Ref<Camera>, std::unique_ptr<gl::Target>>> effectSources_;
  double nextFrameAt_ = 0;  // steady-clock seconds, for the target frame rate
};

}  // namespace engine
