#pragma once
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/scene/Mesh.h"

namespace engine {

// Triangles of a mesh. A concave mesh collider is for static geometry and kinematic bodies; on a
// dynamic body (or with `convex` set) the convex hull of the mesh's points is used instead.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;
  bool convex = false;

  ShapeKey shapeKey() const override {
    // The mesh identity takes part through its address: a new mesh rebuilds the shape.
    auto bits = reinterpret_cast<std::uintptr_t>(mesh.get());
    return {static_cast<float>(bits & 0xffffff),
            static_cast<float>((bits >> 24) & 0xffffff),
            static_cast<float>((bits >> 48) & 0xffff),
            convex ? 1.0f : 0.0f,
            0,
            0,
            0,
            0};
  }
};

}  // namespace engine
