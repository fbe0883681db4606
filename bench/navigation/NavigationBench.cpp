// The navigation module against plain Recast/Detour on a 60 m x 60 m two-storey building blockout
// (6 x 6 rooms a storey with doorways, a staircase, furniture; about 4,000 triangles):
//   - baking it (the module: NavMeshData::bake; Detour: the same tile-cache pipeline by hand),
//   - 1,000 path queries between fixed random points on both storeys (and, with partial:1, from
//     them to an unreachable platform; the module then finds the reachable point nearest the
//     target, Detour stops at the polygon its search entered nearest it),
//   - one frame of 50 walking agents (the module: the Navigation subsystem's agent pass over
//     NavAgent components; Detour: the same stepping written by hand on dtPathCorridor,
//     dtLocalBoundary and dtObstacleAvoidanceQuery, and dtCrowd::update with the same agents).
// Both sides use the same voxel, tile and agent settings.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourLocalBoundary.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;

// A query takes two neighbouring points, 2i as its start and 2i + 1 as its end, so the point lists
// hold twice this many entries.
constexpr int kQueries = 1000;
constexpr int kAgents = 50;
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerLeg = 600;  // agents turn back every 10 s so that they keep walking

// ---- the building

struct Geometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  // Appends a closed box of its own eight corners and twelve triangles. The bits of the corner
  // number choose the sides: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 is (hi.x, lo.y,
  // hi.z). The face table depends on this numbering.
  void box(const Vec3& lo, const Vec3& hi) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    // Wound so that Recast's normals point out (top faces up), as its own walkable test needs.
    static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    // A quad is split along its first diagonal: the top face {2, 6, 7, 3} gives triangles 2-6-7
    // and 2-7-3, both with the quad's winding. The base offset makes the indices point at this
    // box's corners and not at the first box's.
    for (const auto& f : faces)
      for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + k);
  }
};

constexpr float kStorey = 3.5f;  // floor to floor
constexpr float kWallHeight = 3.0f;

// Walls on a 10 m grid with a 1.6 m doorway in the middle of every 10 m stretch.
void storey(Geometry& g, float y) {
  // One pass of the inner loop lays a stretch along x at z = c and its mirror along z at x = c, so
  // the seven lines close the 6 x 6 rooms in both directions.
  for (int line = 0; line <= 6; ++line) {
    const float c = -30.0f + 10.0f * static_cast<float>(line);
    for (int cell = 0; cell < 6; ++cell) {
      const float a = -30.0f + 10.0f * static_cast<float>(cell), b = a + 10;
      const bool outer = line == 0 || line == 6;
      // The two outermost lines have no doorways and thicker walls, which closes the building all
      // round.
      if (outer) {
        g.box({a, y, c - 0.15f}, {b, y + kWallHeight, c + 0.15f});
        g.box({c - 0.15f, y, a}, {c + 0.15f, y + kWallHeight, b});
      } else {
        // Two stubs of 4.2 m leave 10 - 8.4 = 1.6 m open: for the stretch from -30 to -20 the
        // doorway runs from -25.8 to -24.2. The gap must stay wider than one agent's diameter of 1
        // m, or the erosion by the agent's radius would close it and cut the rooms off.
        g.box({a, y, c - 0.1f}, {a + 4.2f, y + kWallHeight, c + 0.1f});
        g.box({b - 4.2f, y, c - 0.1f}, {b, y + kWallHeight, c + 0.1f});
        g.box({c - 0.1f, y, a}, {c + 0.1f, y + kWallHeight, a + 4.2f});
        g.box({c - 0.1f, y, b - 4.2f}, {c + 0.1f, y + kWallHeight, b});
      }
    }
  }
  // A table and a cupboard in every room.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      // x and z are the room's centre, -25 for the first. The table stands there, in line with the
      // doorways on opposite sides, so a way straight through a room has to bend round it. At 0.8
      // m it is too high for the 0.4 m climb.
      const float x = -25.0f + 10.0f * static_cast<float>(i), z = -25.0f + 10.0f * static_cast<float>(j);
      g.box({x - 1.0f, y, z - 0.6f}, {x + 1.0f, y + 0.8f, z + 0.6f});
      g.box({x + 2.5f, y, z + 3.0f}, {x + 4.0f, y + 2.0f, z + 4.6f});
    }
}

// The floors' tops lie at y = 0 and y = kStorey, the heights at which meshPoints looks for points.
// The whole comes to 455 boxes, or 5,460 triangles.
Geometry building() {
  Geometry g;
  g.box({-30, -0.3f, -30}, {30, 0, 30});
  // The upper floor, with a stairwell over x -28.5..-25.5, z -29..-22.
  const float top = kStorey, under = kStorey - 0.3f;
  // Four slabs leave the stairwell open between them: one on its west side, one on its east, and
  // two short ones that close the strip before and behind it.
  g.box({-30, under, -30}, {-28.5f, top, 30});
  g.box({-25.5f, under, -30}, {30, top, 30});
  g.box({-28.5f, under, -30}, {-25.5f, top, -29});
  g.box({-28.5f, under, -22}, {-25.5f, top, 30});
  // 17 steps of 0.206 m up to it; the last one meets the upper floor.
  for (int s = 0; s < 17; ++s) {
    // The steps are solid from the ground up. Their tops rise from 0.206 m to 3.5 m, well under
    // the 0.4 m climb at each step. The last one ends at z = -28.6 + 17 x 0.39 = -21.97, just past
    // the slab's edge at -22, so there is no gap at the top.
    const float z0 = -28.6f + 0.39f * static_cast<float>(s);
    g.box({-28.3f, 0, z0}, {-25.7f, kStorey * static_cast<float>(s + 1) / 17.0f, z0 + 0.39f});
  }
  storey(g, 0);
  storey(g, kStorey);
  // A platform 5 m east of the building, out of reach: targets for partial paths.
  g.box({35, -0.3f, -5}, {45, 0, 5});
  return g;
}

// ---- plain Recast/Detour

struct Copy final : dtTileCacheCompressor {
  // The layer builder sizes its output buffer from this. As compress copies the bytes unchanged, n
  // is exactly enough.
  int maxCompressedSize(const int n) override { return n; }
  dtStatus compress(const unsigned char* in, const int n, unsigned char* out, const int, int* outN) override {
    std::memcpy(out, in, static_cast<std::size_t>(n));
    *outN = n;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* in, const int n, unsigned char* out, const int, int* outN) override {
    std::memcpy(out, in, static_cast<std::size_t>(n));
    *outN = n;
    return DT_SUCCESS;
  }
};
struct Flags final : dtTileCacheMeshProcess {
  // The tile cache calls this for a tile's polygons before their mesh data is built. A default
  // dtQueryFilter passes a polygon only if it has at least one flag set, so leaving the flags at 0
  // would make the mesh unwalkable for the queries here.
  void process(dtNavMeshCreateParams* p, unsigned char* areas, unsigned short* flags) override {
    for (int i = 0; i < p->polyCount; ++i) {
      areas[i] = 0;
      flags[i] = 1;
    }
  }
};

// Owns one baked mesh with its cache and query. The cache keeps pointers to alloc, copy and flags,
// so the object must stay at one address while it is in use; rawBake therefore hands it out
// through a unique_ptr.
struct Raw {
  dtTileCacheAlloc alloc;
  Copy copy;
  Flags flags;
  dtTileCache* cache = dtAllocTileCache();
  dtNavMesh* mesh = dtAllocNavMesh();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  // The query goes before the mesh it points to. The helper members are destroyed after this body,
  // so they outlive the cache that refers to them.
  ~Raw() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    dtFreeTileCache(cache);
  }
};

// The tile-cache pipeline as Detour's own samples write it, with the module's settings.
std::unique_ptr<Raw> rawBake(const Geometry& g) {
  // The cell is a third of the agent's 0.5 m radius, so the radius is a whole number of cells, 3.
  const float cs = 0.5f / 3, ch = 0.1f;
  // These are in cells: a height of 20 x 0.1 = 2 m, a climb of 0.4 m, a tile of 48 cells or 8 m.
  // The border of 6 cells on both sides makes a grid of 60.
  const int tileSize = 48, radius = 3, height = 20, climb = 4, border = radius + 3, grid = tileSize + 2 * border;
  float bmin[3], bmax[3];
  // Passing the address of the first x reads the vector as a flat float array, which needs Vec3 to
  // be three packed floats. The queries below rely on the same layout.
  rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), bmin, bmax);
  const float tw = static_cast<float>(tileSize) * cs;
  // Rounded up so that the last tiles cover the remainder. The bounds run from -30.15, the outer
  // walls' face, to 45 in x and 30.15 in z: 75.15 / 8 gives 10 tiles and 60.3 / 8 gives 8.
  const int tx = static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tw)), tz = static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tw));
  const int triCount = static_cast<int>(g.indices.size() / 3);
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount));
  rcContext ctx(false);
  std::vector<std::vector<unsigned char>> layers;
  for (int z = 0; z < tz; ++z)
    for (int x = 0; x < tx; ++x) {
      // The tile is widened by its border, 1 m a side, so that the erosion near its edge sees the
      // neighbours' walls. The first tile spans -31.15 to -21.15 in x, exactly 60 cells.
      float tmin[3] = {bmin[0] + static_cast<float>(x) * tw - static_cast<float>(border) * cs, bmin[1],
                       bmin[2] + static_cast<float>(z) * tw - static_cast<float>(border) * cs};
      float tmax[3] = {bmin[0] + static_cast<float>(x + 1) * tw + static_cast<float>(border) * cs, bmax[1],
                       bmin[2] + static_cast<float>(z + 1) * tw + static_cast<float>(border) * cs};
      rcHeightfield* hf = rcAllocHeightfield();
      rcCreateHeightfield(&ctx, *hf, grid, grid, tmin, tmax, cs, ch);
      // The marking below sets walkable triangles and leaves the others as they are, so the array,
      // reused from tile to tile, has to be cleared first.
      std::fill(areas.begin(), areas.end(), 0);
      rcMarkWalkableTriangles(&ctx, 45, &g.vertices[0].x, static_cast<int>(g.vertices.size()), g.indices.data(), triCount,
                              areas.data());
      rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), g.indices.data(), areas.data(),
                           triCount, *hf, climb);
      // The three filters work on the span heightfield and must run before it is compacted,
      // because the compact form keeps walkable spans only. The first makes low obstacles
      // walkable; the next two take away ledges and places without headroom.
      rcFilterLowHangingWalkableObstacles(&ctx, climb, *hf);
      rcFilterLedgeSpans(&ctx, height, climb, *hf);
      rcFilterWalkableLowHeightSpans(&ctx, height, *hf);
      rcCompactHeightfield* chf = rcAllocCompactHeightfield();
      rcBuildCompactHeightfield(&ctx, height, climb, *hf, *chf);
      // Shrinks the floor by the agent's radius, so that later an agent can be treated as a point:
      // its centre may stand anywhere on the mesh.
      rcErodeWalkableArea(&ctx, radius, *chf);
      rcHeightfieldLayerSet* set = rcAllocHeightfieldLayerSet();
      // A layer holds one height per cell, so floors that lie above each other in a tile, such as
      // the two storeys, come out as separate layers. The border is trimmed off again here.
      rcBuildHeightfieldLayers(&ctx, *chf, border, height, *set);
      Copy copy;
      for (int i = 0; i < set->nlayers; ++i) {
        const rcHeightfieldLayer& l = set->layers[i];
        dtTileCacheLayerHeader h{};
        h.magic = DT_TILECACHE_MAGIC;
        h.version = DT_TILECACHE_VERSION;
        // The tile cache works on a plane, so its y is the world's z. The sizes and limits below
        // fit in a byte because a layer is at most 48 cells wide.
        h.tx = x;
        h.ty = z;
        h.tlayer = i;
        dtVcopy(h.bmin, l.bmin);
        dtVcopy(h.bmax, l.bmax);
        h.width = static_cast<unsigned char>(l.width);
        h.height = static_cast<unsigned char>(l.height);
        h.minx = static_cast<unsigned char>(l.minx);
        h.maxx = static_cast<unsigned char>(l.maxx);
        h.miny = static_cast<unsigned char>(l.miny);
        h.maxy = static_cast<unsigned char>(l.maxy);
        h.hmin = static_cast<unsigned short>(l.hmin);
        h.hmax = static_cast<unsigned short>(l.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        dtBuildTileCacheLayer(&copy, &h, l.heights, l.areas, l.cons, &data, &size);
        // The layers are kept aside because the cache needs its tile capacity at init, and that is
        // known only once the whole grid has been built.
        layers.emplace_back(data, data + size);
        dtFree(data);
      }
      rcFreeHeightfieldLayerSet(set);
      rcFreeCompactHeightfield(chf);
      rcFreeHeightField(hf);
    }
  auto raw = std::make_unique<Raw>();
  // Rounded up to a power of two because the tile number takes whole bits of a polygon reference:
  // 100 layers would give 128 tiles, or 7 bits.
  const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned int>(layers.size())));
  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, bmin);
  tcp.cs = cs;
  tcp.ch = ch;
  tcp.width = tcp.height = tileSize;
  // The cache takes these in metres, not in cells; they must agree with height, radius and climb
  // above.
  tcp.walkableHeight = 2;
  tcp.walkableRadius = 0.5f;
  tcp.walkableClimb = 0.4f;
  tcp.maxSimplificationError = 1.3f;
  tcp.maxTiles = maxTiles;
  tcp.maxObstacles = 1024;
  raw->cache->init(&tcp, &raw->alloc, &raw->copy, &raw->flags);
  dtNavMeshParams nmp{};
  dtVcopy(nmp.orig, bmin);
  nmp.tileWidth = nmp.tileHeight = tw;
  nmp.maxTiles = maxTiles;
  // Tiles and polygons share 22 bits of a reference. With 128 tiles, 7 bits are taken and 15
  // remain, for 32,768 polygons a tile.
  nmp.maxPolys = 1 << (22 - static_cast<int>(dtIlog2(static_cast<unsigned int>(maxTiles))));
  raw->mesh->init(&nmp);
  // The second argument is the size of the search's node pool. A search that uses it up returns
  // the best way found so far, not a complete one.
  raw->query->init(raw->mesh, 8192);
  std::vector<dtCompressedTileRef> refs;
  for (auto& l : layers) {
    // DT_COMPRESSEDTILE_FREE_DATA hands the buffer to the cache, which releases it with dtFree. It
    // must therefore come from dtAlloc; a vector's own storage could not be given away.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(l.size()), DT_ALLOC_PERM));
    std::memcpy(data, l.data(), l.size());
    dtCompressedTileRef ref = 0;
    raw->cache->addTile(data, static_cast<int>(l.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref);
    refs.push_back(ref);
  }
  // Turns the stored layers into mesh tiles. As a tile is added, Detour links it to the neighbours
  // already in the mesh, so the order of the tiles does not matter.
  for (auto ref : refs) raw->cache->buildNavMeshTile(ref, raw->mesh);
  return raw;
}

// ---- shared set-up

const Geometry& geometry() {
  // Built on first use and then shared, so that both sides bake the same triangles and the
  // building of them stays outside the timed loops.
  static const Geometry g = building();
  return g;
}

// Points on the mesh, drawn once: inside rooms on either storey.
std::vector<Vec3> meshPoints(const engine::NavMeshData& mesh, int count, unsigned seed) {
  std::mt19937 rng(seed);
  // The range stops short of the platform, which begins at x = 35, so no point drawn here lies on
  // it.
  std::uniform_real_distribution<float> across(-29, 29);
  std::vector<Vec3> out;
  // Draws until enough points have been accepted, so it would not end on a mesh with nothing near
  // the two floors. What is stored is the position found on the mesh, not the point drawn.
  while (static_cast<int>(out.size()) < count) {
    const Vec3 p(across(rng), (rng() & 1) ? kStorey : 0.0f, across(rng));
    engine::NavMeshHit hit;
    if (mesh.samplePosition(p, 1.0f, engine::NavArea::kAllAreas, hit)) out.push_back(hit.position);
  }
  return out;
}

const engine::NavMeshData& moduleMesh() {
  // Baked once for the drawing of points and the path queries. The plain Detour benchmarks take
  // their points from this mesh too, so both sides answer the same questions.
  static const auto mesh = engine::NavMeshData::bake(engine::NavAgentKind{}, geometry().vertices, geometry().indices);
  return *mesh;
}

const std::vector<Vec3>& queryPoints() {
  static const auto points = meshPoints(moduleMesh(), 2 * kQueries, 7);
  return points;
}

// Every second point is moved onto the unreachable platform.
const std::vector<Vec3>& partialQueryPoints() {
  static const auto points = [] {
    auto p = queryPoints();
    std::mt19937 rng(3);
    // Targets fall in x 36..44 and z -4..4, a metre inside the platform's edges and so clear of
    // the strip that the erosion removes. The even entries, the starts, stay as they were.
    std::uniform_real_distribution<float> across(-4, 4);
    for (std::size_t i = 1; i < p.size(); i += 2) p[i] = Vec3(40 + across(rng), 0, across(rng));
    return p;
  }();
  return points;
}

// ---- baking

void BakeModule(benchmark::State& state) {
  const Geometry& g = geometry();
  int polys = 0;
  for (auto _ : state) {
    // The mesh lives for one pass of the loop, so freeing it is part of the measured time, as it
    // is in BakeDetour.
    auto mesh = engine::NavMeshData::bake(engine::NavAgentKind{}, g.vertices, g.indices);
    polys = mesh->polygonCount();
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["triangles"] = static_cast<double>(g.indices.size() / 3);
  state.counters["polygons"] = polys;
}
BENCHMARK(BakeModule)->Unit(benchmark::kMillisecond);

void BakeDetour(benchmark::State& state) {
  const Geometry& g = geometry();
  int polys = 0;
  for (auto _ : state) {
    auto raw = rawBake(g);
    polys = 0;
    // The pointer is const because dtNavMesh's public getTile is the const overload; the other one
    // is private.
    const dtNavMesh* m = raw->mesh;
    // The tile array is as long as its capacity. Unused slots have no header and are skipped.
    for (int i = 0; i < m->getMaxTiles(); ++i)
      if (const dtMeshTile* t = m->getTile(i); t && t->header) polys += t->header->polyCount;
    benchmark::DoNotOptimize(raw);
  }
  state.counters["polygons"] = polys;
}
BENCHMARK(BakeDetour)->Unit(benchmark::kMillisecond);

// ---- paths

void PathsModule(benchmark::State& state) {
  const auto& mesh = moduleMesh();
  const auto& pts = state.range(0) ? partialQueryPoints() : queryPoints();
  engine::NavPath path;
  int complete = 0;
  for (auto _ : state) {
    // Reset on every pass, so the counter tells how many of one round of 1,000 queries were
    // complete, whatever the number of rounds.
    complete = 0;
    for (int i = 0; i < kQueries; ++i) {
      mesh.calculatePath(pts[static_cast<std::size_t>(2 * i)], pts[static_cast<std::size_t>(2 * i + 1)],
                         engine::NavArea::kAllAreas, path);
      complete += path.status() == engine::NavPathStatus::Complete;
    }
    benchmark::DoNotOptimize(path);
  }
  state.counters["complete"] = complete;
}
BENCHMARK(PathsModule)->ArgName("partial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PathsDetour(benchmark::State& state) {
  // Static because the benchmark library calls the function several times, for the two arguments
  // and to settle the iteration count; the bake happens once.
  static const auto raw = rawBake(geometry());
  const auto& pts = state.range(0) ? partialQueryPoints() : queryPoints();
  dtQueryFilter filter;
  // Half sizes of the search box. 2 m up and down does not reach the other storey, 3.5 m away, so
  // a point is matched on its own floor.
  const float ext[3] = {2, 2, 2};
  std::vector<dtPolyRef> polys(4096);
  // The straight path may have one point for each polygon plus the start and the end: 4096 + 2,
  // three floats each.
  std::vector<float> straight(4098 * 3);
  int complete = 0;
  for (auto _ : state) {
    complete = 0;
    for (int i = 0; i < kQueries; ++i) {
      const float* a = &pts[static_cast<std::size_t>(2 * i)].x;
      const float* b = &pts[static_cast<std::size_t>(2 * i + 1)].x;
      dtPolyRef sa = 0, sb = 0;
      float pa[3], pb[3];
      raw->query->findNearestPoly(a, ext, &filter, &sa, pa);
      raw->query->findNearestPoly(b, ext, &filter, &sb, pb);
      int n = 0, nc = 0;
      const dtStatus s = raw->query->findPath(sa, sb, pa, pb, &filter, polys.data(), &n, 4096);
      // A query without a usable route is skipped and so is not counted as complete.
      if (dtStatusFailed(s) || n == 0) continue;
      raw->query->findStraightPath(pa, pb, polys.data(), n, straight.data(), nullptr, nullptr, &nc, n + 2, 0);
      // An unreachable target is no failure for Detour: the polygons returned just end elsewhere.
      // The path is complete only if its last polygon is the target's.
      complete += polys[static_cast<std::size_t>(n - 1)] == sb;
      benchmark::DoNotOptimize(straight.data());
    }
  }
  state.counters["complete"] = complete;
}
BENCHMARK(PathsDetour)->ArgName("partial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- agents

const std::vector<Vec3>& agentEnds() {
  static const auto points = meshPoints(moduleMesh(), 2 * kAgents, 11);
  return points;
}

// Where the agents of each side stand after the same frames from the same start, for the check
// that the module and its hand-written twin walk alike.
constexpr int kCheckFrames = 120;
// Empty until AgentsModule has done its check walk. The emptiness is what tells the benchmarks
// whether the walk still has to be done.
std::vector<Vec3>& moduleWalk() {
  static std::vector<Vec3> at;
  return at;
}
std::vector<Vec3>& rawWalk() {
  static std::vector<Vec3> at;
  return at;
}
void compareWalks(benchmark::State& state) {
  const auto& a = moduleWalk();
  const auto& b = rawWalk();
  // Whichever of the two benchmarks ends first finds the other's list empty and returns; the
  // second one does the comparison. Run alone, neither reports a difference.
  if (a.empty() || b.empty() || a.size() != b.size()) return;
  float worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, glm::distance(a[i], b[i]));
  state.counters["max_position_difference"] = worst;
  // The limit is 1 cm for the worst agent: 0.004 is only reported, 0.02 marks the benchmark as
  // failed.
  if (worst > 1e-2f) state.SkipWithError("the module and the hand-written stepping walked apart");
}

void AgentsModule(benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / "encierro-bench-navigation";
  std::filesystem::create_directories(profile);
  engine::Application::setHeadless(true);
  engine::Application::useProfile(profile.string());
  engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
  engine::log::setEcho(false);
  // Bakes into the given world and sends agent i from point 2i to point 2i + 1. The pointers
  // returned belong to the world's objects and must not be used after it is gone.
  const auto setUp = [](engine::World& world) {
    world.subsystem<engine::Navigation>()->bake(geometry().vertices, geometry().indices);
    const auto& ends = agentEnds();
    std::vector<engine::NavAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
      auto& o = world.createObject("agent");
      o.transform().setPosition(ends[static_cast<std::size_t>(2 * i)]);
      agents.push_back(&o.addComponent<engine::NavAgent>());
      agents.back()->setDestination(ends[static_cast<std::size_t>(2 * i + 1)]);
    }
    return agents;
  };
  // The check walk of 120 frames, 2 s, has a world of its own, so the timed world below still
  // starts from the first frame. The library may call this function again; the walk is then not
  // repeated.
  if (moduleWalk().empty()) {
    engine::World world;
    const auto agents = setUp(world);
    for (int f = 0; f < kCheckFrames; ++f) world.subsystem<engine::Navigation>()->animate(kFrame);
    for (const engine::NavAgent* a : agents) moduleWalk().push_back(a->nextPosition());
  }
  {
    engine::World world;
    auto* nav = world.subsystem<engine::Navigation>();
    const auto agents = setUp(world);
    const auto& ends = agentEnds();
    int frame = 0;
    for (auto _ : state) {
      // Calls the subsystem directly and not a whole world frame, so that nothing but the
      // navigation pass is timed.
      nav->animate(kFrame);
      if (++frame % kFramesPerLeg == 0) {
        state.PauseTiming();
        const int leg = frame / kFramesPerLeg;
        // Odd legs lead home and even ones out again: at frame 600 the leg is 1 and the index 2i +
        // 0, the start; at frame 1200 it is 2 and the index 2i + 1. The calls are made with the
        // clock stopped.
        for (int i = 0; i < kAgents; ++i) agents[static_cast<std::size_t>(i)]->setDestination(ends[static_cast<std::size_t>(2 * i + (leg + 1) % 2)]);
        state.ResumeTiming();
      }
    }
  }
  std::error_code ec;
  // The world has been destroyed at the end of the block above before its profile folder is
  // deleted. The error code keeps a failed deletion from throwing.
  std::filesystem::remove_all(profile, ec);
  compareWalks(state);
}
BENCHMARK(AgentsModule)->Unit(benchmark::kMicrosecond);

// The module's stepping written straight on Detour, as a program without the engine would: steer
// toward the next of a few corners looked ahead (the whole way measured only when braking could
// need it), brake to stop at the end, sample a velocity among the six nearest others and the
// walls, push overlaps apart, then slide along the corridor. Both sides walk 120 frames from the
// same start before timing and their agents' places are compared (max_position_difference).
struct RawAgent {
  dtPathCorridor corridor;
  dtLocalBoundary boundary;
  // pos is the place on the mesh. A frame turns desired, the steering wish, into chosen, which
  // avoids others; vel follows chosen within the acceleration limit; next is the place tried,
  // corrected by push.
  float pos[3] = {}, vel[3] = {}, desired[3] = {}, chosen[3] = {}, next[3] = {}, push[3] = {};
  // Metres left to the end of the way, or a lower bound while the end is too far off to matter for
  // braking.
  float toGo = 0;
  bool hasPath = false;
};

// Plans anew from where the agent stands. If no polygon lies near the target, or no path is found,
// it returns early and the former corridor stays in force.
void rawPlan(RawAgent& a, const Raw& raw, const dtQueryFilter& filter, const Vec3& target) {
  const float ext[3] = {2, 2, 2};
  dtPolyRef endRef = 0;
  float end[3];
  raw.query->findNearestPoly(&target.x, ext, &filter, &endRef, end);
  if (!endRef) return;
  dtPolyRef path[256];
  int n = 0;
  raw.query->findPath(a.corridor.getFirstPoly(), endRef, a.pos, end, &filter, path, &n, 256);
  if (n == 0) return;
  float last[3];
  dtVcopy(last, end);
  // The path stopped short of the target's polygon, so the agent is sent to the point of the last
  // polygon reached that is closest to the target.
  if (path[n - 1] != endRef) raw.query->closestPointOnPoly(path[n - 1], end, last, nullptr);
  // setCorridor replaces the path and the target but not the position, so reset has to set that
  // first.
  a.corridor.reset(a.corridor.getFirstPoly(), a.pos);
  a.corridor.setCorridor(last, path, n);
  a.hasPath = true;
}

// Runs in phases, each finished for all agents before the next begins: steer, avoid, accelerate,
// separate, move. The avoidance thus reads the others' positions and velocities from before this
// frame's changes, and the agents' order does not favour the first.
void rawStep(std::vector<RawAgent>& agents, const Raw& raw, dtObstacleAvoidanceQuery& avoid,
             const dtObstacleAvoidanceParams& params, const dtQueryFilter& filter, float dt) {
  constexpr float kRadius = 0.5f, kHeight = 2, kSpeed = 3.5f, kAcceleration = 8, kRange = 12 * kRadius;
  constexpr int kCorners = 4;
  for (auto& a : agents) {
    dtVset(a.desired, 0, 0, 0);
    a.toGo = 0;
    if (!a.hasPath) continue;
    // A few corners ahead; the whole way only when braking could need it.
    float corners[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef refs[kCorners];
    int n = a.corridor.findCorners(corners, flags, refs, kCorners, raw.query, &filter);
    const auto lengthThrough = [&](const float* points, int count) {
      float from[3], total = 0;
      dtVcopy(from, a.pos);
      for (int i = 0; i < count; ++i) {
        total += dtVdist(from, points + 3 * i);
        dtVcopy(from, points + 3 * i);
      }
      return count == 0 ? dtVdist(a.pos, a.corridor.getTarget()) : total;
    };
    a.toGo = lengthThrough(corners, n);
    // Without the end flag the last corner is not the end, and toGo is too short. That does no
    // harm until the agent comes within braking distance.
    if (n > 0 && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
      const float v = std::max(kSpeed, dtVlen(a.vel));
      // The longer of one frame's step and the braking distance v² / 2a. At 3.5 m/s these are
      // 0.058 m and 12.25 / 16 = 0.77 m, so the full way is measured only within about 0.82 m of
      // the last corner found.
      const float reach = std::max(v * dt, v * v / (2 * kAcceleration));
      if (a.toGo <= reach + 1e-3f + 0.05f) {
        const int most = a.corridor.getPathCount() + 2;
        // Static so that the buffers keep their storage between agents and frames; this ties
        // rawStep to one thread.
        static std::vector<float> all;
        static std::vector<unsigned char> allFlags;
        static std::vector<dtPolyRef> allRefs;
        all.resize(static_cast<std::size_t>(most) * 3);
        allFlags.resize(static_cast<std::size_t>(most));
        allRefs.resize(static_cast<std::size_t>(most));
        const int m = a.corridor.findCorners(all.data(), allFlags.data(), allRefs.data(), most, raw.query, &filter);
        a.toGo = lengthThrough(all.data(), m);
      }
    }
    if (a.toGo <= 1e-3f || n == 0) continue;
    float dir[3] = {corners[0] - a.pos[0], 0, corners[2] - a.pos[2]};
    const float len = dtVlen(dir);
    if (len < 1e-5f) continue;
    // The highest speed from which the agent can still stop in the distance left: with 0.25 m to
    // go it is √(2 x 8 x 0.25) = 2 m/s, and from about 0.77 m on the full 3.5 applies.
    const float speed = std::min(kSpeed, std::sqrt(2 * kAcceleration * a.toGo));
    dtVscale(a.desired, dir, speed / len);
  }
  std::vector<std::pair<float, std::size_t>> near;
  for (std::size_t i = 0; i < agents.size(); ++i) {
    RawAgent& a = agents[i];
    dtVcopy(a.chosen, a.desired);
    // An agent that does not want to move samples nothing; its chosen velocity stays near zero and
    // it brakes.
    if (dtVlenSqr(a.desired) < 1e-8f) continue;
    near.clear();
    for (std::size_t j = 0; j < agents.size(); ++j) {
      if (j == i || std::abs(agents[j].pos[1] - a.pos[1]) > kHeight) continue;
      const float d = dtVdist2D(a.pos, agents[j].pos);
      if (d < kRange) near.emplace_back(d, j);
    }
    if (near.empty()) continue;
    // The stable sort keeps agents at equal distance in index order, so which six remain does not
    // vary between runs.
    std::stable_sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    if (near.size() > 6) near.resize(6);
    // The walls are gathered again only after 1.5 m of movement or when their polygons are no
    // longer valid. A new boundary has no polygons and counts as invalid, so the first use fills
    // it.
    if (dtVdist(a.pos, a.boundary.getCenter()) > 0.25f * kRange || !a.boundary.isValid(raw.query, &filter))
      a.boundary.update(a.corridor.getFirstPoly(), a.pos, kRange, raw.query, &filter);
    avoid.reset();
    for (const auto& n : near) avoid.addCircle(agents[n.second].pos, kRadius, agents[n.second].vel, agents[n.second].desired);
    for (int k = 0; k < a.boundary.getSegmentCount(); ++k) {
      const float* seg = a.boundary.getSegment(k);
      // Leaves out walls that the agent sees from behind.
      if (dtTriArea2D(a.pos, seg, seg + 3) < 0.0f) continue;
      avoid.addSegment(seg, seg + 3);
    }
    avoid.sampleVelocityAdaptive(a.pos, kRadius, kSpeed, a.vel, a.desired, a.chosen, &params, nullptr);
  }
  for (auto& a : agents) {
    if (a.hasPath && a.toGo <= 1e-3f) {
      dtVset(a.vel, 0, 0, 0);
    } else {
      float dv[3];
      dtVsub(dv, a.chosen, a.vel);
      // The velocity may change by 8 / 60 = 0.133 m/s in a frame, so reaching full speed from rest
      // takes 27 frames.
      const float l = dtVlen(dv), most = kAcceleration * dt;
      if (l > most) dtVscale(dv, dv, most / l);
      dtVadd(a.vel, a.vel, dv);
    }
    // Movement is planned in the horizontal plane; the height comes from the mesh when the
    // corridor moves the agent.
    a.vel[1] = 0;
    float step[3];
    dtVscale(step, a.vel, dt);
    const float sl = dtVlen(step);
    // Shortens the last step so that it does not carry the agent past the end.
    if (a.hasPath && sl > a.toGo && sl > 0) dtVscale(step, step, std::max(0.0f, a.toGo) / sl);
    dtVadd(a.next, a.pos, step);
  }
  // Each pass removes a part of the overlap. Two agents 0.8 m apart overlap by 0.2 m; both are
  // pushed by 0.2 x 0.5 x 0.7 = 0.07 m, which leaves 0.06 m for the next pass.
  for (int pass = 0; pass < 4; ++pass) {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      RawAgent& a = agents[i];
      dtVset(a.push, 0, 0, 0);
      int count = 0;
      for (std::size_t j = 0; j < agents.size(); ++j) {
        if (j == i || std::abs(agents[j].next[1] - a.next[1]) > kHeight) continue;
        float diff[3] = {a.next[0] - agents[j].next[0], 0, a.next[2] - agents[j].next[2]};
        const float d2 = dtVlenSqr(diff);
        if (d2 > 4 * kRadius * kRadius) continue;
        const float d = std::sqrt(d2);
        if (d < 1e-4f) {
          // Standing on one spot: part along the heading's side, or along x.
          float side[3] = {1, 0, 0};
          if (dtVlenSqr(a.desired) > 1e-8f) dtVset(side, a.desired[2], 0, -a.desired[0]);
          // The sign depends on the order in the list, so two agents without a heading part along
          // +x and -x and do not move off together.
          if (i > j) dtVscale(side, side, -1);
          dtVmad(a.push, a.push, side, 0.01f / std::max(dtVlen(side), 1e-6f));
        } else {
          dtVmad(a.push, a.push, diff, (2 * kRadius - d) * 0.5f * 0.7f / d);
        }
        ++count;
      }
      if (count) dtVscale(a.push, a.push, 1.0f / static_cast<float>(count));
    }
    // Applied after all pushes are known, so that within a pass every agent is measured against
    // the same positions.
    for (auto& a : agents) dtVadd(a.next, a.next, a.push);
  }
  for (auto& a : agents) {
    if (dtVdist(a.next, a.pos) < 1e-6f) continue;
    // Slides along the mesh toward next and trims the corridor to match. A push into a wall ends
    // at the wall, which is why the position is read back and not taken from next.
    a.corridor.movePosition(a.next, raw.query, &filter);
    dtVcopy(a.pos, a.corridor.getPos());
  }
}

void AgentsRawDetour(benchmark::State& state) {
  static const auto raw = rawBake(geometry());
  const auto& ends = agentEnds();
  dtQueryFilter filter;
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.4f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = 2.5f;
  params.gridSize = 33;
  params.adaptiveDivs = 7;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 5;
  dtObstacleAvoidanceQuery* avoid = dtAllocObstacleAvoidanceQuery();
  // Six circles and eight wall segments: rawStep keeps six neighbours, and a dtLocalBoundary holds
  // at most eight segments.
  avoid->init(6, 8);
  const auto setUp = [&] {
    std::vector<RawAgent> agents(kAgents);
    const float ext[3] = {2, 2, 2};
    for (int i = 0; i < kAgents; ++i) {
      RawAgent& a = agents[static_cast<std::size_t>(i)];
      // Allocates the path buffer and must come before reset. 256 polygons is also the most that
      // rawPlan asks for.
      a.corridor.init(256);
      dtPolyRef ref = 0;
      raw->query->findNearestPoly(&ends[static_cast<std::size_t>(2 * i)].x, ext, &filter, &ref, a.pos);
      a.corridor.reset(ref, a.pos);
      rawPlan(a, *raw, filter, ends[static_cast<std::size_t>(2 * i + 1)]);
    }
    return agents;
  };
  if (rawWalk().empty()) {
    auto check = setUp();
    for (int f = 0; f < kCheckFrames; ++f) rawStep(check, *raw, *avoid, params, filter, kFrame);
    for (const RawAgent& a : check) rawWalk().emplace_back(a.pos[0], a.pos[1], a.pos[2]);
  }
  // The timed agents are a new set, so the check walk does not move their starting places.
  std::vector<RawAgent> agents = setUp();
  int frame = 0;
  for (auto _ : state) {
    rawStep(agents, *raw, *avoid, params, filter, kFrame);
    if (++frame % kFramesPerLeg == 0) {
      state.PauseTiming();
      const int leg = frame / kFramesPerLeg;
      for (int i = 0; i < kAgents; ++i)
        rawPlan(agents[static_cast<std::size_t>(i)], *raw, filter, ends[static_cast<std::size_t>(2 * i + (leg + 1) % 2)]);
      state.ResumeTiming();
    }
  }
  dtFreeObstacleAvoidanceQuery(avoid);
  compareWalks(state);
}
BENCHMARK(AgentsRawDetour)->Unit(benchmark::kMicrosecond);

void AgentsDetour(benchmark::State& state) {
  static const auto raw = rawBake(geometry());
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(kAgents, 0.5f, raw->mesh);
  const auto& ends = agentEnds();
  const float ext[3] = {2, 2, 2};
  std::vector<int> ids;
  auto target = [&](int i, int end) {
    dtPolyRef ref = 0;
    float p[3];
    // Uses the crowd's own filter, so that the target polygon is chosen by the rules the agents
    // walk by.
    raw->query->findNearestPoly(&ends[static_cast<std::size_t>(2 * i + end)].x, ext, crowd->getFilter(0), &ref, p);
    crowd->requestMoveTarget(ids[static_cast<std::size_t>(i)], ref, p);
  };
  for (int i = 0; i < kAgents; ++i) {
    dtCrowdAgentParams ap{};
    ap.radius = 0.5f;
    ap.height = 2;
    ap.maxAcceleration = 8;
    ap.maxSpeed = 3.5f;
    ap.collisionQueryRange = 6;
    ap.pathOptimizationRange = 15;
    ap.separationWeight = 2;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // The index has to be stored before target is called, which looks it up in ids.
    ids.push_back(crowd->addAgent(&ends[static_cast<std::size_t>(2 * i)].x, &ap));
    target(i, 1);
  }
  int frame = 0;
  for (auto _ : state) {
    crowd->update(kFrame, nullptr);
    if (++frame % kFramesPerLeg == 0) {
      state.PauseTiming();
      // Alternates between start and far end as the other two agent benchmarks do, with the
      // requests outside the timing.
      for (int i = 0; i < kAgents; ++i) target(i, (frame / kFramesPerLeg + 1) % 2);
      state.ResumeTiming();
    }
  }
  dtFreeCrowd(crowd);
}
BENCHMARK(AgentsDetour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
