#pragma once
// SkinnedMeshRenderer: a character part that follows a bone. The mesh is drawn rigidly at
// `rootBone` (its own object when unset), so a body built of parts hung on the bone objects of an
// animated skeleton moves with it. Vertex skinning is not done.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class SceneObject;

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  Ref<SceneObject> rootBone;

  const std::shared_ptr<Mesh>& drawnMesh() const override { return mesh; }
  Mat4 drawMatrix() const override;
};

}  // namespace engine
