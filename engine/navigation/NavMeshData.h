#pragma once
// One baked navigation mesh: the walkable surface of a set of triangles for one agent kind, in
// tiles, with obstacles carving holes in it. The Navigation subsystem keeps one per agent kind;
// tools and benchmarks use it directly.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavAgentKind.h"
#include "engine/navigation/NavPath.h"

namespace engine {

namespace navimpl {
class TiledNavMesh;
}

// Areas are numbered 0 to 15. An area mask has the bit (1 << area) of every area it admits;
// kAllAreas (-1) admits every area. Baked surfaces are area kWalkable.
struct NavArea {
  static constexpr int kWalkable = 0;
  static constexpr int kCount = 16;
  static constexpr int kAllAreas = -1;
};

class NavMeshData {
 public:
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Bakes world-space triangles (three indices into `vertices` each; winding does not matter).
  // Throws std::invalid_argument for indices out of range or coordinates that are not finite, and
  // std::runtime_error when the walkable area is too large for one mesh.
  static std::unique_ptr<NavMeshData> bake(const NavAgentKind& kind, const std::vector<Vec3>& vertices,
                                           const std::vector<int>& indices);

  const NavAgentKind& kind() const;
  // No walkable surface at all: every query fails.
  bool empty() const;
  int tileCount() const;
  int polygonCount() const;

  // The nearest point of the mesh within `maxDistance` of `point` (a sphere), over the areas in
  // `areaMask`.
  bool samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
  // Both ends are first put on the mesh within the kind's reach (four radii, at least 1 m, across;
  // its height up and down); an end that is not is an invalid path. Returns false for an invalid path.
  bool calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) const;
  // The search box used to put a point on the mesh: half extents, metres.
  Vec3 reach() const;

  // Obstacles. A change is queued and takes effect at the next update(). Shapes are grown by the
  // kind's radius across and its height downwards, so that the mesh keeps agents off them the way it
  // keeps them off walls.
  using ObstacleId = std::uint32_t;  // 0 is none
  // A box turned `yawDegrees` about the vertical (a positive heading turns +Z toward +X).
  ObstacleId addBox(const Vec3& center, const Vec3& halfExtents, float yawDegrees);
  // An upright cylinder standing on `base`.
  ObstacleId addCylinder(const Vec3& base, float radius, float height);
  void removeObstacle(ObstacleId id);
  // Rebuilds the tiles that queued obstacle changes touch. Returns true when the mesh changed.
  bool update();
  // Counts every change of the mesh's polygons (polygon handles held from before are stale).
  std::uint64_t version() const;

  // The baked tiles in a portable block (obstacles are not kept), and back.
  void write(std::vector<std::uint8_t>& out) const;
  // Throws std::runtime_error when the block is not a well-formed mesh.
  static std::unique_ptr<NavMeshData> read(const std::uint8_t*& cursor, const std::uint8_t* end);

  navimpl::TiledNavMesh& backend() const { return *impl_; }

 private:
  explicit NavMeshData(std::unique_ptr<navimpl::TiledNavMesh> impl);
  std::unique_ptr<navimpl::TiledNavMesh> impl_;
};

// A 64-bit digest of bake input: triangles and agent kinds. Caches store it to tell their source.
std::uint64_t navBakeInputHash(const std::vector<NavAgentKind>& kinds, const std::vector<Vec3>& vertices,
                               const std::vector<int>& indices);

}  // namespace engine
