#pragma once
// Camera: what a view sees and the projection maths between the world and the screen. Drawing lives
// in engine/render; everything here also works headless.
// Screen coordinates are pixels with the origin at the bottom left and y up.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 point(float distance) const { return origin + direction * distance; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  static void describe(StructFields<Rect>& f) {
    f.field("x", &Rect::x).field("y", &Rect::y).field("width", &Rect::width).field("height", &Rect::height);
  }
};

// The size of the window (or of the headless frame).
class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
  static float dpi();
};

// A texture a camera draws into; the drawing module keeps its pixels.
class RenderTexture : public Asset {
 public:
  RenderTexture(int w, int h) : width(w), height(h) {}
  int width, height;
  std::shared_ptr<void> backend;  // owned by engine/render
};

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect viewport{0, 0, 1, 1};  // normalized
  float depth = 0;            // cameras draw in increasing depth
  int cullingMask = -1;       // layers drawn, one bit per layer
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera on an active object tagged "MainCamera".
  static Camera* main();
  // Enabled cameras on active objects, in depth order.
  static std::vector<Camera*> allCameras();

  Rect pixelRect() const;
  float aspect() const;
  Mat4 viewMatrix() const;        // world to camera; the camera looks along +Z
  Mat4 projectionMatrix() const;  // camera to clip space (OpenGL depth range)
  // x, y in pixels; z is the distance in front of the camera along its forward axis (negative
  // behind it, where x and y are mirrored the way the projection leaves them).
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 worldToViewportPoint(const Vec3& world) const;
  // A point `screen.z` units in front of the camera, under pixel (screen.x, screen.y).
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Ray screenPointToRay(const Vec2& pixels) const;
  Ray viewportPointToRay(const Vec2& viewport) const;
  bool layerVisible(int layer) const { return (cullingMask >> layer) & 1; }
};

}  // namespace engine
