#pragma once
// MeshRenderer: draws `mesh` at its object's transform with its materials (the first one; a mesh
// has a single part).
//   { "type": "MeshRenderer", "fields": { "mesh": "primitive:box", "materials": ["render/pared"] } }
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  const std::shared_ptr<Mesh>& drawnMesh() const override { return mesh; }
};

}  // namespace engine
