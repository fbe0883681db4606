#pragma once
// Mesh: triangles with normals and texture coordinates, shared by drawing and mesh colliders.
// Keys: "primitive:box", "primitive:sphere", "primitive:capsule", "primitive:cylinder",
// "primitive:plane", "primitive:quad" (unit sizes, centred on the origin, as primitives usually are:
// box 1x1x1, sphere diameter 1, capsule height 2 and diameter 1, cylinder height 2 and diameter 1,
// plane 10x10 facing +Y, quad 1x1 facing -Z), or a glTF 2.0 file under content/ ("meshes/silla.gltf").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Assets.h"

namespace engine {

class Mesh : public Asset {
 public:
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  Vec3 boundsMin{0}, boundsMax{0};

  void recalculateBounds();
  // Throws ContentError for an unknown primitive or an unreadable file.
  static std::shared_ptr<Mesh> load(const std::string& key);
};

}  // namespace engine
