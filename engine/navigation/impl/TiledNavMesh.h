#pragma once
// The Detour side of a baked mesh: a tile cache holding the rasterised layers of every tile, the
// navigation mesh built from them (rebuilt tile by tile when obstacles change), and a query object.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshData.h"

namespace engine::navimpl {

// Voxel and tile sizes for one agent kind. Every value follows from the kind, so a cache can be
// checked against the code that reads it.
struct BakeConfig {
  float cellSize = 0;                // metres across
  float cellHeight = 0;              // metres up
  int tileSize = 0;                  // cells per tile side
  int borderSize = 0;                // cells rasterised around each tile so that its edges match its neighbours'
  int walkableHeight = 0;            // cells
  int walkableClimb = 0;             // cells
  int walkableRadius = 0;            // cells
  float walkableSlope = 0;           // degrees
  float maxSimplificationError = 0;  // cells
  static BakeConfig forKind(const NavAgentKind& kind);
  float tileWorldSize() const { return static_cast<float>(tileSize) * cellSize; }
};

// The layers are kept as they are: they are small and a cache is read at once.
class PassThroughCompressor final : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override;
};

// Gives every polygon built from a layer its area and the matching filter flag.
class AreaProcess final : public dtTileCacheMeshProcess {
 public:
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct DetourDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};

// A filter admitting the areas of a mask (bit n: area n).
dtQueryFilter filterFor(int areaMask);

class TiledNavMesh {
 public:
  static constexpr int kMaxPathPolys = 4096;
  static constexpr int kMaxSearchNodes = 8192;

  explicit TiledNavMesh(NavAgentKind kind);
  ~TiledNavMesh();

  // Builds the cache and the mesh from tile layers (each as dtBuildTileCacheLayer wrote it).
  // `origin` is the corner of tile (0, 0). Throws std::runtime_error when Detour refuses them.
  void init(const Vec3& origin, int tilesX, int tilesZ, std::vector<std::vector<unsigned char>> layers);

  const NavAgentKind& kind() const { return kind_; }
  const BakeConfig& config() const { return config_; }
  bool empty() const { return !mesh_; }
  dtNavMesh* mesh() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  const std::vector<std::vector<unsigned char>>& layers() const { return layers_; }
  const Vec3& origin() const { return origin_; }
  int tilesX() const { return tilesX_; }
  int tilesZ() const { return tilesZ_; }
  int polygonCount() const;
  Vec3 reach() const;
  std::uint64_t version() const { return version_; }

  // The polygon and the point of the mesh nearest to `p` (straight-line distance) inside the box
  // `halfExtents` around it.
  bool nearest(const Vec3& p, const Vec3& halfExtents, const dtQueryFilter& filter, dtPolyRef& ref, Vec3& point) const;
  bool samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
  bool calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) const;
  // A path between two points already on the mesh. `polys` receives the corridor.
  // Every path query of every mesh goes through here; searches() counts them (main thread only), for
  // the benchmarks that hold a frame to its number of path queries.
  static std::uint64_t searches() { return searches_; }
  NavPathStatus findPath(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& end,
                         const dtQueryFilter& filter, std::vector<dtPolyRef>& polys, std::vector<Vec3>& corners) const;

  NavMeshData::ObstacleId addBox(const Vec3& center, const Vec3& halfExtents, float yawDegrees);
  NavMeshData::ObstacleId addCylinder(const Vec3& base, float radius, float height);
  void removeObstacle(NavMeshData::ObstacleId id);
  bool update();

 private:
  struct Obstacle {
    bool box = true;
    Vec3 a{0, 0, 0};  // box: centre; cylinder: base
    Vec3 b{0, 0, 0};  // box: half extents; cylinder: (radius, height, 0)
    float yawRadians = 0;
    dtObstacleRef ref = 0;
    bool queued = true;  // waits for update() to be handed to the cache
  };
  // Squared distance from `p` to the bounding box of a polygon.
  float boxDistance2(dtPolyRef ref, const Vec3& p) const;
  NavMeshData::ObstacleId addObstacle(const Obstacle& o);
  bool submit(Obstacle& o);
  void drain();

  NavAgentKind kind_;
  BakeConfig config_;
  Vec3 origin_{0, 0, 0};
  int tilesX_ = 0, tilesZ_ = 0;
  std::vector<std::vector<unsigned char>> layers_;
  dtTileCacheAlloc alloc_;
  PassThroughCompressor compressor_;
  AreaProcess process_;
  std::unique_ptr<dtTileCache, DetourDeleter> cache_;
  std::unique_ptr<dtNavMesh, DetourDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
  std::map<NavMeshData::ObstacleId, Obstacle> obstacles_;
  std::vector<dtObstacleRef> removals_;
  NavMeshData::ObstacleId nextObstacle_ = 1;
  std::uint64_t version_ = 0;
  bool warnedFull_ = false;
  mutable std::vector<dtPolyRef> pathPolys_;
  mutable std::vector<Vec3> pathCorners_;
  // Scratch of the nearest-polygon search and of the straight path, kept so that the queries an agent
  // makes every frame allocate nothing once warm. Main thread only, and neither is re-entered.
  mutable std::vector<dtPolyRef> nearestPolys_;
  mutable std::vector<float> straightVerts_;
  // Where Detour writes the corridor it finds: sized to the longest corridor once, so that a search
  // fills only what it finds instead of clearing the whole buffer every time.
  mutable std::vector<dtPolyRef> searchPolys_;
  static std::uint64_t searches_;
};

}  // namespace engine::navimpl
