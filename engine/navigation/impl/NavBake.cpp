// Baking: the triangles are rasterised tile by tile into voxel columns, filtered for what an agent of
// the kind can stand on and walk between, eroded by its radius and split into layers (one per
// walkable storey of a tile). The tile cache keeps the layers; meshes are built from them, and
// rebuilt from them when obstacles change.
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/navigation/impl/TiledNavMesh.h"

namespace engine {

namespace {

using navimpl::BakeConfig;

// Owns the three Recast objects of one tile. Being a local of the tile loop, it gives each tile
// fresh ones and frees them when a later step throws. An allocation may yield null, so bake()
// checks all three before use; the free functions accept null.
struct Heightfields {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
  ~Heightfields() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeHeightfieldLayerSet(layers);
  }
};

// Runs before anything is indexed or measured. Empty lists pass, and bake() deals with them.
void validate(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
  if (indices.size() % 3 != 0)
    throw std::invalid_argument("navigation bake: " + std::to_string(indices.size()) +
                                " indices do not make triangles");
  for (int i : indices)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
      throw std::invalid_argument("navigation bake: index " + std::to_string(i) + " is outside the " +
                                  std::to_string(vertices.size()) + " vertices");
  // A NaN or infinity would spoil the bounds, and converting the tile counts made from them to int
  // would be undefined. Vertices that no triangle uses are checked too.
  for (const Vec3& v : vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      throw std::invalid_argument("navigation bake: a vertex is not a finite point");
}

// Winding is not trusted (colliders are tessellated by several hands): a face is walkable when it
// is flat enough either way up. Faces below a solid are buried under its top and filtered out.
void markWalkable(const std::vector<Vec3>& v, const std::vector<int>& idx, float slopeDegrees,
                  std::vector<unsigned char>& areas) {
  // The least vertical share of a unit normal that still counts as walkable: a slope of 45 degrees
  // gives about 0.707, 0 gives 1 and 90 gives about 0.
  const float minUp = std::cos(std::clamp(slopeDegrees, 0.0f, 90.0f) * math::kDegToRad);
  areas.assign(idx.size() / 3, RC_NULL_AREA);
  for (std::size_t t = 0; t < areas.size(); ++t) {
    const Vec3& a = v[static_cast<std::size_t>(idx[t * 3])];
    const Vec3 n =
        glm::cross(v[static_cast<std::size_t>(idx[t * 3 + 1])] - a, v[static_cast<std::size_t>(idx[t * 3 + 2])] - a);
    // Twice the triangle's area. Zero means a degenerate triangle with no direction, which stays
    // unwalkable and is kept out of the division.
    const float len = glm::length(n);
    // Triangle (0,0,0), (1,0,0), (0,0,1) has the normal (0,-1,0); the absolute value makes it
    // walkable all the same. The small tolerance keeps level ground walkable at slope 0, where
    // rounding could leave the ratio just under 1.
    if (len > 0 && std::abs(n.y) / len >= minUp - 1e-6f) areas[t] = RC_WALKABLE_AREA;
  }
}

}  // namespace

// Bad input throws std::invalid_argument; too large an area or a failed Recast step throws
// std::runtime_error. The layers of all tiles are collected first and handed over in one go at the
// end, so a throw leaves no half-built mesh behind.
std::unique_ptr<NavMeshData> NavMeshData::bake(const NavAgentKind& kind, const std::vector<Vec3>& vertices,
                                               const std::vector<int>& indices) {
  validate(vertices, indices);
  auto impl = std::make_unique<navimpl::TiledNavMesh>(kind);
  const BakeConfig& cfg = impl->config();
  const std::size_t triCount = indices.size() / 3;
  // Must come before the bounds, which read the first index. The mesh returned here has had no
  // init().
  if (triCount == 0) return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(impl)));

  // Measured over the indices, so a stray vertex that no triangle uses does not enlarge the grid.
  Vec3 bmin(vertices[static_cast<std::size_t>(indices[0])]), bmax = bmin;
  for (int i : indices) {
    bmin = glm::min(bmin, vertices[static_cast<std::size_t>(i)]);
    bmax = glm::max(bmax, vertices[static_cast<std::size_t>(i)]);
  }
  const float tileWorld = cfg.tileWorldSize();
  // With tiles of 10 m, a span of 25 m gives 3 tiles. A span of 0, such as a single upright wall,
  // still gets one.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax.x - bmin.x) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax.z - bmin.z) / tileWorld)));
  // Multiplied as long long because the product could overflow int. 256 x 256 tiles pass, 257 x
  // 256 do not; past this check the int products below are in range.
  if (static_cast<long long>(tilesX) * tilesZ > (1 << 16))
    throw std::runtime_error("navigation bake: the static geometry spans " + std::to_string(tilesX) + " x " +
                             std::to_string(tilesZ) + " tiles, too many for one mesh");

  // Each triangle goes to every tile its footprint (with the tile border) overlaps.
  const float border = static_cast<float>(cfg.borderSize) * cfg.cellSize;
  std::vector<std::vector<int>> bins(static_cast<std::size_t>(tilesX * tilesZ));
  for (std::size_t t = 0; t < triCount; ++t) {
    Vec3 lo = vertices[static_cast<std::size_t>(indices[t * 3])], hi = lo;
    for (int k = 1; k < 3; ++k) {
      lo = glm::min(lo, vertices[static_cast<std::size_t>(indices[t * 3 + k])]);
      hi = glm::max(hi, vertices[static_cast<std::size_t>(indices[t * 3 + k])]);
    }
    // With 10 m tiles and a 1 m border, a triangle from 9.5 to 9.8 m gives floor(0.85) = 0 and
    // floor(1.08) = 1, so it lands in tiles 0 and 1. The clamps drop the border's overhang past
    // the edge of the grid.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - bmin.x - border) / tileWorld)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x - bmin.x + border) / tileWorld)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - bmin.z - border) / tileWorld)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi.z - bmin.z + border) / tileWorld)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) bins[static_cast<std::size_t>(z * tilesX + x)].push_back(static_cast<int>(t));
  }

  std::vector<unsigned char> areas;
  markWalkable(vertices, indices, kind.slope, areas);

  rcContext ctx(false);
  navimpl::PassThroughCompressor compressor;
  // Recast reads x, y, z as consecutive floats, so Vec3 must stay three packed floats.
  const float* verts = &vertices[0].x;
  const int vertCount = static_cast<int>(vertices.size());
  const int gridSize = cfg.tileSize + 2 * cfg.borderSize;
  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas;
  std::vector<std::vector<unsigned char>> layers;

  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      const auto& bin = bins[static_cast<std::size_t>(tz * tilesX + tx)];
      if (bin.empty()) continue;
      tileTris.clear();
      tileAreas.clear();
      for (int t : bin) {
        // Indices still point into the whole vertex array; only the triangle list is per tile. One
        // area goes with every three indices, in the same order.
        tileTris.insert(tileTris.end(), indices.begin() + t * 3, indices.begin() + t * 3 + 3);
        tileAreas.push_back(areas[static_cast<std::size_t>(t)]);
      }
      // The box is widened by the border on each side to match gridSize, so erosion near a tile's
      // edge sees the geometry next door. All tiles share the same vertical range.
      float tmin[3] = {bmin.x + static_cast<float>(tx) * tileWorld - border, bmin.y,
                       bmin.z + static_cast<float>(tz) * tileWorld - border};
      float tmax[3] = {bmin.x + static_cast<float>(tx + 1) * tileWorld + border, bmax.y,
                       bmin.z + static_cast<float>(tz + 1) * tileWorld + border};

      Heightfields hf;
      if (!hf.solid || !hf.compact || !hf.layers) throw std::runtime_error("navigation bake: out of memory");
      if (!rcCreateHeightfield(&ctx, *hf.solid, gridSize, gridSize, tmin, tmax, cfg.cellSize, cfg.cellHeight) ||
          !rcRasterizeTriangles(&ctx, verts, vertCount, tileTris.data(), tileAreas.data(),
                                static_cast<int>(tileAreas.size()), *hf.solid, cfg.walkableClimb))
        throw std::runtime_error("navigation bake: rasterising a tile failed");
      // Step over low ledges, not off high ones; and nowhere without head room.
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf.solid);
      // Has to follow the low-obstacle filter, which makes spans walkable again and would undo the
      // ledges removed here.
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf.solid);
      // Each call works on the result of the one before. Eroding before the split keeps the mesh a
      // radius away from walls and drops, so an agent's centre can go anywhere on it.
      if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf.solid, *hf.compact) ||
          !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *hf.compact) ||
          !rcBuildHeightfieldLayers(&ctx, *hf.compact, cfg.borderSize, cfg.walkableHeight, *hf.layers))
        throw std::runtime_error("navigation bake: building the layers of a tile failed");

      for (int i = 0; i < hf.layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = hf.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's tile y is the world's z.
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
        std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
        // The header holds these in single bytes, so a layer may be at most 255 cells a side.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
          throw std::runtime_error("navigation bake: storing a tile layer failed");
        // Copied out, because the buffer belongs to Detour's allocator and has to go back through
        // dtFree.
        layers.emplace_back(data, data + size);
        dtFree(data);
      }
    }
  }
  // Tile coordinates in the headers count from bmin, so the same corner must be passed as the
  // origin.
  impl->init(bmin, tilesX, tilesZ, std::move(layers));
  return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(impl)));
}

}  // namespace engine
