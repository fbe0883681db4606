/*
 * Builds a Detour navigation mesh from baked tile layers, answers nearest-point and path queries
 * on it, and carves obstacles out of it. init() sets up a tile cache, a mesh and a query together;
 * without layers all three stay null and queries report failure. Obstacle calls only record what
 * is wanted, and update() hands it to the cache, which rebuilds the touched tiles in the mesh.
 * Queries snap their points to the mesh with nearest(), then search with findPath(). They reuse
 * mutable scratch buffers, so even const queries must not run at the same time on one mesh.
 */
#include "engine/navigation/impl/TiledNavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine::navimpl {

namespace {
// Obstacle changes go to the cache in small batches: the cache keeps at most 64 tiles waiting to
// be rebuilt and silently drops the rest, and an obstacle touches at most 8 tile layers.
constexpr int kObstacleBatch = 8;
// Limits what the cache holds, not obstacles_; submit() deals with refusals.
constexpr int kMaxObstacles = 1024;
// Tile and polygon handles share 22 bits (the other 10 tell reused slots apart). Up to 4096 tile
// layers leaves 1024 polygons per layer, more than a layer of 48 x 48 cells can make.
constexpr int kMaxTileBits = 12;

// Detour takes points as three consecutive floats, so this relies on x, y and z lying next to each
// other in Vec3.
float* ptr(Vec3& v) { return &v.x; }
const float* ptr(const Vec3& v) { return &v.x; }

// Detour delivers the polygons of a query in batches, so process() may run several times and
// appends. The caller clears the vector beforehand.
class CollectPolys final : public dtPolyQuery {
 public:
  explicit CollectPolys(std::vector<dtPolyRef>& out) : out_(out) {}
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    out_.insert(out_.end(), refs, refs + count);
  }

 private:
  std::vector<dtPolyRef>& out_;
};
}  // namespace

// Radius 0.5, height 2 and climb 0.4 give cells of 0.167 by 0.1, a walkable height of 20 cells, a
// climb of 4, a radius of 3, a border of 6 and tiles 8 metres wide. Baked layers depend on these
// values, so changing a formula here makes stored layers disagree with the code that reads them.
BakeConfig BakeConfig::forKind(const NavAgentKind& kind) {
  BakeConfig c;
  // Three cells per radius keep the walls' offset within a sixth of the radius; ten cells per
  // step keep heights within a quarter of a step.
  c.cellSize = std::clamp(kind.radius / 3.0f, 0.05f, 1.0f);
  // The lower bound keeps the divisions below away from zero: a climb of 0 gives cells of 0.02 and
  // a walkable climb of 0.
  c.cellHeight = std::clamp(kind.climb / 4.0f, 0.02f, 0.1f);
  constexpr float kSlack = 1e-3f;  // 0.4 / 0.1 must make 4 cells, not 3
  // Height and radius round up and climb rounds down, so that rounding never admits an agent where
  // it would not fit. The slack therefore is subtracted before ceil and added before floor.
  c.walkableHeight = std::max(3, static_cast<int>(std::ceil(kind.height / c.cellHeight - kSlack)));
  c.walkableClimb = std::max(0, static_cast<int>(std::floor(kind.climb / c.cellHeight + kSlack)));
  c.walkableRadius = std::max(0, static_cast<int>(std::ceil(kind.radius / c.cellSize - kSlack)));
  c.walkableSlope = kind.slope;
  c.tileSize = 48;
  c.borderSize = c.walkableRadius + 3;
  c.maxSimplificationError = 1.3f;
  return c;
}

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                         const int maxCompressedSize, int* compressedSize) {
  // On failure neither the output nor its size is written, so callers must look at the status
  // first.
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                           unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
  // Layers read from a file have had their size checked against their grid (NavMeshData::read).
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

// The cache calls this for each tile it builds, both in init() and when update() rebuilds one, so
// carved tiles get the same areas and flags as fresh ones.
void AreaProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
  // The layers mark cells walkable (63) or not; walkable polygons are area 0. The flag bit of a
  // polygon's area is what area masks filter on.
  for (int i = 0; i < params->polyCount; ++i) {
    // Must come before the flag is set, which is taken from the final area: 63 becomes 0 and gets
    // flag 1, while an area 2 would get flag 4.
    if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = NavArea::kWalkable;
    // A polygon with flag 0 matches no include mask, so an area outside the known range is closed
    // to every query.
    polyFlags[i] = polyAreas[i] < NavArea::kCount ? static_cast<unsigned short>(1u << polyAreas[i]) : 0;
  }
}

// Detour's polygon flags have 16 bits, so higher mask bits are dropped. A mask of -1 admits every
// flagged polygon, a mask of 0 none.
dtQueryFilter filterFor(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
  f.setExcludeFlags(0);
  return f;
}

// config_ reads kind_, not the moved-from parameter, so kind_ must stay declared before config_.
TiledNavMesh::TiledNavMesh(NavAgentKind kind) : kind_(std::move(kind)), config_(BakeConfig::forKind(kind_)) {}

// Members go in reverse order of declaration: the query before the mesh it points to, and the
// cache before the allocator, compressor and process it points to. Reordering them in the class
// would break this.
TiledNavMesh::~TiledNavMesh() = default;

// Replaces everything, including obstacles. Ids are not restarted, so an id from before cannot hit
// a new obstacle by accident. If this throws, the three Detour objects stay null and the mesh
// counts as empty.
void TiledNavMesh::init(const Vec3& origin, int tilesX, int tilesZ, std::vector<std::vector<unsigned char>> layers) {
  // The query holds a plain pointer to the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
  cache_.reset();
  obstacles_.clear();
  removals_.clear();
  origin_ = origin;
  tilesX_ = tilesX;
  tilesZ_ = tilesZ;
  layers_ = std::move(layers);
  ++version_;
  if (layers_.empty()) return;

  // Tile slots come in powers of two: 300 layers take 512 slots, or 9 bits, which leaves 22 - 9 =
  // 13 bits, or 8192 polygons per tile. 5000 layers would need 13 bits and are refused.
  const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned int>(layers_.size())));
  const int tileBits = static_cast<int>(dtIlog2(static_cast<unsigned int>(maxTiles)));
  if (tileBits > kMaxTileBits)
    throw std::runtime_error("the walkable area needs " + std::to_string(layers_.size()) +
                             " tile layers; one navigation mesh holds at most " + std::to_string(1 << kMaxTileBits));

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, ptr(origin_));
  tcp.cs = config_.cellSize;
  tcp.ch = config_.cellHeight;
  tcp.width = config_.tileSize;
  tcp.height = config_.tileSize;
  // The cache wants these in metres, while config_ holds them in cells.
  tcp.walkableHeight = kind_.height;
  tcp.walkableRadius = kind_.radius;
  // Uses the climb as rounded for baking: 0.45 with cells of 0.1 is 4 cells, so 0.4 is passed on.
  tcp.walkableClimb = static_cast<float>(config_.walkableClimb) * config_.cellHeight;
  tcp.maxSimplificationError = config_.maxSimplificationError;
  tcp.maxTiles = maxTiles;
  tcp.maxObstacles = kMaxObstacles;

  // Cache, mesh and query are built in locals and moved into the members at the end, so a throw on
  // the way frees them and leaves no half-built set behind.
  std::unique_ptr<dtTileCache, DetourDeleter> cache(dtAllocTileCache());
  // The cache keeps pointers to these three members, so this object must stay at its address while
  // the cache lives.
  if (!cache || dtStatusFailed(cache->init(&tcp, &alloc_, &compressor_, &process_)))
    throw std::runtime_error("the navigation tile cache could not be set up");

  dtNavMeshParams nmp{};
  dtVcopy(nmp.orig, ptr(origin_));
  nmp.tileWidth = config_.tileWorldSize();
  // Detour's tile height is the extent along z, not up.
  nmp.tileHeight = config_.tileWorldSize();
  nmp.maxTiles = maxTiles;
  nmp.maxPolys = 1 << (22 - tileBits);
  std::unique_ptr<dtNavMesh, DetourDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&nmp))) throw std::runtime_error("the navigation mesh could not be set up");

  std::unique_ptr<dtNavMeshQuery, DetourDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)))
    throw std::runtime_error("the navigation query could not be set up");

  std::vector<dtCompressedTileRef> refs;
  refs.reserve(layers_.size());
  for (const auto& layer : layers_) {
    // The cache later frees this with dtFree, so it has to come from dtAlloc. It is a copy because
    // layers_ stays behind for saving.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
    if (!data) throw std::runtime_error("out of memory for navigation tiles");
    std::memcpy(data, layer.data(), layer.size());
    dtCompressedTileRef ref = 0;
    // The flag passes ownership of `data` to the cache, but only on success; after a refusal it is
    // still ours to free.
    if (dtStatusFailed(cache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
      dtFree(data);
      throw std::runtime_error("a navigation tile layer was refused (duplicate or malformed)");
    }
    refs.push_back(ref);
  }
  // Runs once all layers are in, so a refused layer throws before any polygons are built.
  for (dtCompressedTileRef ref : refs)
    if (dtStatusFailed(cache->buildNavMeshTile(ref, mesh.get())))
      throw std::runtime_error("a navigation tile could not be built from its layer");

  cache_ = std::move(cache);
  mesh_ = std::move(mesh);
  query_ = std::move(query);
}

int TiledNavMesh::polygonCount() const {
  if (!mesh_) return 0;
  // The const reference picks the public getTile(int); the non-const overload is private to
  // dtNavMesh.
  const dtNavMesh& m = *mesh_;
  int count = 0;
  // Unused slots have no header. The count follows the mesh as it stands, so carving changes it.
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t && t->header) count += t->header->polyCount;
  return count;
}

// These are half extents: a radius of 0.5 searches 2 metres to each side, a radius of 0.1 the
// minimum of 1.
Vec3 TiledNavMesh::reach() const {
  // Wide enough to find the mesh from inside an obstacle's hole around a target (the hole is the
  // obstacle grown by the radius).
  const float across = std::max(4.0f * kind_.radius, 1.0f);
  return {across, kind_.height, across};
}

// Gathers the polygons whose bounds touch the box and measures each by straight-line distance. The
// box only selects candidates, so the point found can lie outside it. When nothing is found, `ref`
// is 0 and `point` is left as it was.
bool TiledNavMesh::nearest(const Vec3& p, const Vec3& halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                           Vec3& point) const {
  ref = 0;
  if (!query_ || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  std::vector<dtPolyRef>& polys = nearestPolys_;
  polys.clear();
  CollectPolys collect(polys);
  query_->queryPolygons(ptr(p), ptr(halfExtents), &filter, &collect);
  float best = 0;
  for (dtPolyRef candidate : polys) {
    Vec3 closest;
    if (dtStatusFailed(query_->closestPointOnPoly(candidate, ptr(p), ptr(closest), nullptr))) continue;
    const Vec3 d = closest - p;
    const float distance2 = glm::dot(d, d);
    // A zero `ref` means no candidate yet, so `best` needs no starting value. On equal distances
    // the first one stays.
    if (!ref || distance2 < best) {
      best = distance2;
      ref = candidate;
      point = closest;
    }
  }
  return ref != 0;
}

// A distance of 0 is allowed; negative, NaN and infinite ones fail. `hit` is reset first, so a
// failed call leaves no old result in it.
bool TiledNavMesh::samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!mesh_ || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  dtPolyRef ref = 0;
  Vec3 found;
  if (!nearest(point, Vec3(maxDistance), filter, ref, found)) return false;
  const float distance = glm::length(found - point);
  // The search box reaches further at its corners than the distance asked for: with a limit of 2,
  // a point off by (2, 2, 2) is in the box but 3.46 away.
  if (distance > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // Skips checking the handle, which is fine as nearest() has just obtained it from this mesh.
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  hit.position = found;
  hit.distance = distance;
  // Same bit layout as areaMask, so area 2 gives 4.
  hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

// Both ends are moved onto the mesh first, so the path runs between the snapped points rather than
// `from` and `to`. A partial path also returns true; callers that need to arrive must look at the
// status.
bool TiledNavMesh::calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) const {
  path.clear();
  if (!mesh_) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  Vec3 start, end;
  if (!nearest(from, reach(), filter, startRef, start) || !nearest(to, reach(), filter, endRef, end)) return false;
  const NavPathStatus status = findPath(startRef, start, endRef, end, filter, pathPolys_, pathCorners_);
  path.assign(status, pathCorners_);
  return status != NavPathStatus::Invalid;
}

std::uint64_t TiledNavMesh::searches_ = 0;

// Needs a built mesh and valid handles for both ends. The corridor is found first, then pulled
// straight into corners. `polys` and `corners` must not be the scratch buffers used here.
NavPathStatus TiledNavMesh::findPath(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& end,
                                     const dtQueryFilter& filter, std::vector<dtPolyRef>& polys,
                                     std::vector<Vec3>& corners) const {
  ++searches_;
  corners.clear();
  polys.clear();
  if (searchPolys_.size() != kMaxPathPolys) searchPolys_.resize(kMaxPathPolys);
  int count = 0;
  const dtStatus s =
      query_->findPath(startRef, endRef, ptr(start), ptr(end), &filter, searchPolys_.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(s) || count == 0) return NavPathStatus::Invalid;
  polys.assign(searchPolys_.begin(), searchPolys_.begin() + count);
  // Also true when a complete corridor was cut off at kMaxPathPolys, since its last polygon is
  // then not the goal.
  bool partial = polys.back() != endRef;
  Vec3 target = end;
  if (partial) {
    // Detour ends a failed search at the polygon it entered nearest the target, which need not hold
    // the reachable point nearest it. Every polygon the search reached is in its node pool: the path
    // goes to the one nearest the target, back along the search's own links.
    const dtNodePool& pool = *query_->getNodePool();
    const dtNode* best = nullptr;
    float bestDistance2 = 0;
    // Node indices start at 1; 0 stands for no node.
    for (int i = 1; i <= pool.getNodeCount(); ++i) {
      const dtNode* node = pool.getNodeAtIdx(static_cast<unsigned int>(i));
      // A polygon whose bounding box is no nearer than the best so far cannot hold a nearer point.
      if (best && boxDistance2(node->id, end) >= bestDistance2) continue;
      Vec3 closest;
      if (dtStatusFailed(query_->closestPointOnPoly(node->id, ptr(end), ptr(closest), nullptr))) continue;
      const Vec3 d = closest - end;
      if (!best || glm::dot(d, d) < bestDistance2) {
        best = node;
        bestDistance2 = glm::dot(d, d);
        target = closest;
      }
    }
    polys.clear();
    // pidx leads from a node to the one it was reached from. At the start node it is 0, for which
    // the pool returns null and the loop ends. This collects goal to start, hence the reversal.
    for (const dtNode* node = best; node; node = pool.getNodeAtIdx(node->pidx)) polys.push_back(node->id);
    std::reverse(polys.begin(), polys.end());
    if (polys.empty()) return NavPathStatus::Invalid;
    if (polys.size() > kMaxPathPolys) {  // longer than a corridor holds: its first stretch
      polys.resize(kMaxPathPolys);
      // The old target lies beyond the shortened corridor, so it is moved to the last polygon
      // kept.
      query_->closestPointOnPoly(polys.back(), ptr(end), ptr(target), nullptr);
    }
    count = static_cast<int>(polys.size());
  }
  std::vector<float>& verts = straightVerts_;
  // Room for count + 2 points of three floats: a corridor of 3 polygons gets 5 points, or 15
  // floats. The same limit goes to Detour below.
  verts.resize(static_cast<std::size_t>(count + 2) * 3);
  int cornerCount = 0;
  query_->findStraightPath(ptr(start), ptr(target), polys.data(), count, verts.data(), nullptr, nullptr, &cornerCount,
                           count + 2, 0);
  corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) corners.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
  // If straightening failed, cornerCount is still 0 and the result is Invalid, although `polys`
  // may be filled.
  if (corners.empty()) return NavPathStatus::Invalid;
  return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// Does not check `ref`, which must belong to the current mesh.
float TiledNavMesh::boxDistance2(dtPolyRef ref, const Vec3& p) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  // Starts inside out, so the first vertex sets both bounds.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (int i = 0; i < poly->vertCount; ++i) {
    const float* v = &tile->verts[poly->verts[i] * 3];
    lo = glm::min(lo, Vec3(v[0], v[1], v[2]));
    hi = glm::max(hi, Vec3(v[0], v[1], v[2]));
  }
  // Per axis, the gap to the box or 0 within it: for a box from 0 to 2 and p at 5, max(0 - 5, 5 -
  // 2) = 3.
  const Vec3 d = glm::max(glm::max(lo - p, p - hi), Vec3(0));
  return glm::dot(d, d);
}

// The box grows sideways by the agent's radius and downward by its height, because floor below the
// box lacks headroom. The top stays put: centre 1 and half height 1 span 0 to 2, and an agent of
// height 2 turns that into centre 0 and half height 2, or -2 to 2.
NavMeshData::ObstacleId TiledNavMesh::addBox(const Vec3& center, const Vec3& halfExtents, float yawDegrees) {
  Obstacle o;
  o.box = true;
  const float h = kind_.height;
  o.a = {center.x, center.y - 0.5f * h, center.z};
  o.b = {std::abs(halfExtents.x) + kind_.radius, std::abs(halfExtents.y) + 0.5f * h,
         std::abs(halfExtents.z) + kind_.radius};
  o.yawRadians = yawDegrees * math::kDegToRad;
  return addObstacle(o);
}

// Grows like the box: base 0 and height 3 with an agent of height 2 become base -2 and height 5,
// so the top remains at 3.
NavMeshData::ObstacleId TiledNavMesh::addCylinder(const Vec3& base, float radius, float height) {
  Obstacle o;
  o.box = false;
  o.a = {base.x, base.y - kind_.height, base.z};
  o.b = {std::abs(radius) + kind_.radius, std::abs(height) + kind_.height, 0};
  return addObstacle(o);
}

// Only records the obstacle, which starts out queued, so this also works before init(), though
// init() discards it. Id 0 is never handed out.
NavMeshData::ObstacleId TiledNavMesh::addObstacle(const Obstacle& o) {
  const NavMeshData::ObstacleId id = nextObstacle_++;
  if (nextObstacle_ == 0) nextObstacle_ = 1;
  obstacles_[id] = o;
  return id;
}

void TiledNavMesh::removeObstacle(NavMeshData::ObstacleId id) {
  auto it = obstacles_.find(id);
  if (it == obstacles_.end()) return;
  // An obstacle without a cache handle has carved nothing, so erasing it is enough. One added and
  // removed between two updates never reaches the cache.
  if (it->second.ref) removals_.push_back(it->second.ref);
  obstacles_.erase(it);
}

bool TiledNavMesh::submit(Obstacle& o) {
  // Cleared before the attempt, so a refused obstacle is not offered again at every update. It
  // keeps ref 0.
  o.queued = false;
  dtObstacleRef ref = 0;
  const dtStatus s = o.box ? cache_->addBoxObstacle(ptr(o.a), ptr(o.b), o.yawRadians, &ref)
                           : cache_->addObstacle(ptr(o.a), o.b.x, o.b.y, &ref);
  if (dtStatusFailed(s)) {
    if (!warnedFull_) {
      log::warning("navigation: more than " + std::to_string(kMaxObstacles) +
                   " obstacles on one mesh; the ones beyond do not carve");
      warnedFull_ = true;
    }
    return false;
  }
  o.ref = ref;
  return true;
}

// Blocks until the cache reports that no work is left or an update fails, so the next batch starts
// with an empty queue.
void TiledNavMesh::drain() {
  bool upToDate = false;
  // Each call rebuilds one tile; the bound only guards against a cache that never settles.
  for (int i = 0; i < (1 << 16) && !upToDate; ++i)
    if (dtStatusFailed(cache_->update(0, mesh_.get(), &upToDate))) break;
}

// Returns whether the cache accepted any change.
bool TiledNavMesh::update() {
  if (!cache_) {
    removals_.clear();
    for (auto& [id, o] : obstacles_) o.queued = false;
    return false;
  }
  int batch = 0;
  bool changed = false;
  // Additions and removals share one count. With 20 changes the cache is drained after the 8th and
  // the 16th, and the last 4 by the call at the end.
  auto counted = [&] {
    changed = true;
    if (++batch == kObstacleBatch) {
      drain();
      batch = 0;
    }
  };
  for (dtObstacleRef ref : removals_)
    if (dtStatusSucceed(cache_->removeObstacle(ref))) counted();
  removals_.clear();
  for (auto& [id, o] : obstacles_)
    if (o.queued && submit(o)) counted();
  if (batch) drain();
  // Rises once per update however many obstacles changed, and only after the tiles are rebuilt, so
  // a new version number goes with the new mesh.
  if (changed) ++version_;
  return changed;
}

}  // namespace engine::navimpl
