// Taps that hit no widget reach the 3D scene: the main camera's ray through the pointer, against the
// layers the camera draws, up to its far plane. The object tapped is the one whose body was hit (or
// the collider's own object without a body).
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

SceneObject* findWorldTapTarget(const Vec2& screen) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  RaycastHit hit;
  if (!Physics::raycast(camera->screenPointToRay(screen), hit, camera->farClipPlane, camera->cullingMask))
    return nullptr;
  return hit.object();
}

}  // namespace engine
