/*
 * Finds the cameras of the current world and converts points between world, viewport and screen.
 * Everything rests on the pixel rectangle, which gives the aspect, and on the view and projection
 * matrices: going to the screen applies them in turn, and picking a ray inverts them. Matrices are
 * computed afresh on each call, so changes to the camera show at once.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
// Clamped to 1, so code dividing by the screen size never meets zero.
void Screen::setSize(int w, int h) {
  screenWidth = std::max(1, w);
  screenHeight = std::max(1, h);
}
float Screen::dpi() { return 96.0f; }

Camera* Camera::main() {
  World* w = World::currentOrNull();
  if (!w) return nullptr;
  for (Camera* c : w->enabledComponents<Camera>())
    if (c->object().tag() == "MainCamera") return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (World* w = World::currentOrNull()) out = w->enabledComponents<Camera>();
  // A stable sort keeps cameras of equal depth in the order the world lists them.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

// The viewport is a fraction of the target texture, or of the screen without one: {0.5, 0, 0.5, 1}
// on 1280x720 gives {640, 0, 640, 720}.
Rect Camera::pixelRect() const {
  const float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::width());
  const float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::height());
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  // Rigid part of the camera's pose only: scale on a camera's parents does not squash the view.
  const Mat4 pose = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
  // The camera looks along +Z: a left-handed perspective with OpenGL's -1..1 depth range.
  return glm::perspectiveLH_NO(fieldOfView * math::kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * view;
  // clip.w is the depth in front of the camera, so it is zero for points in the camera's own
  // plane; the tiny value avoids dividing by zero.
  const float w = std::abs(clip.w) < 1e-9f ? 1e-9f : clip.w;
  const Vec3 ndc = Vec3(clip) / w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const Vec3 v = worldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Unprojects the same point on the near and far planes and joins them. The ray therefore starts on
// the near plane, not at the camera.
Ray Camera::viewportPointToRay(const Vec2& vp) const {
  const Mat4 invProj = glm::inverse(projectionMatrix());
  const Vec2 ndc = vp * 2.0f - Vec2(1.0f);
  Vec4 nearPoint = invProj * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = invProj * Vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  const Mat4 camToWorld = glm::inverse(viewMatrix());
  const Vec3 a = Vec3(camToWorld * nearPoint);
  const Vec3 b = Vec3(camToWorld * farPoint);
  return {a, glm::normalize(b - a)};
}

Ray Camera::screenPointToRay(const Vec2& px) const {
  const Rect r = pixelRect();
  return viewportPointToRay({(px.x - r.x) / r.width, (px.y - r.y) / r.height});
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  const Ray ray = screenPointToRay({screen.x, screen.y});
  // screen.z is a depth along the camera's forward axis, not along the ray.
  const float cosine = glm::dot(ray.direction, transform().forward());
  // Dividing by the cosine turns depth into length along the ray: depth 10 at cosine 0.5 needs 20
  // units. It is measured from the camera position, which the ray's line passes through.
  return transform().position() + ray.direction * (cosine > 1e-6f ? screen.z / cosine : screen.z);
}

// The names follow the order of the CameraClear enumerators and must change with them.
RegisterEnum<CameraClear> cameraClearNames({"Skybox", "SolidColor", "DepthOnly", "Nothing"});

static const ComponentClass<Camera> registration("Camera", [](auto& c) {
  c.field("fieldOfView", &Camera::fieldOfView, Range{0, 179, true});
  c.field("nearClipPlane", &Camera::nearClipPlane, Range::above(0));
  c.field("farClipPlane", &Camera::farClipPlane, Range::above(0));
  c.field("depth", &Camera::depth);
  c.field("cullingMask", &Camera::cullingMask);
  c.field("clearFlags", &Camera::clearFlags);
  c.field("backgroundColor", &Camera::backgroundColor);
  c.field("targetTexture", &Camera::targetTexture);
  c.field("viewport", &Camera::viewport);
});

}  // namespace engine
