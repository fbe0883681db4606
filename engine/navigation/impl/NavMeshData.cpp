/*
 * Saves a baked navigation mesh as a block of bytes, restores it, and hashes the bake's input so
 * that a cache can be matched against it. Writing stores the agent kind, the tile grid and the raw
 * tile layers, never the finished polygons. Reading takes the same fields in the same order,
 * checks them, and lets TiledNavMesh::init build the polygons again. Queries and obstacle calls
 * pass straight through to the TiledNavMesh that each NavMeshData owns.
 */
#include "engine/navigation/NavMeshData.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/navigation/impl/TiledNavMesh.h"

namespace engine {

namespace {

// Changes whenever baking or the block layout changes, so that old caches stop matching.
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kBlockMagic = 0x4e564b31;  // "NVK1"

// Appends values as their raw memory bytes, so T must be trivially copyable, and a block reads
// back only where byte order and type layouts match.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  template <class T>
  void put(const T& v) {
    bytes(reinterpret_cast<const std::uint8_t*>(&v), sizeof(T));
  }
  void bytes(const std::uint8_t* p, std::size_t n) {
    const std::size_t at = out_.size();
    out_.resize(at + n);
    // An empty vector may hand over a null pointer, which memcpy does not allow even for zero
    // bytes.
    if (n) std::memcpy(out_.data() + at, p, n);
  }
  // Length first, then the characters without a terminator: "abc" takes 4 + 3 = 7 bytes.
  void text(const std::string& s) {
    put(static_cast<std::uint32_t>(s.size()));
    bytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Holds the caller's cursor by reference, so each successful take moves it for the caller too. A
// take that throws leaves it where it was.
class Reader {
 public:
  Reader(const std::uint8_t*& cursor, const std::uint8_t* end) : p_(cursor), end_(end) {}
  template <class T>
  T get() {
    T v;
    // Copied out rather than cast, because names and layers of arbitrary length leave later values
    // unaligned.
    std::memcpy(&v, take(sizeof(T)), sizeof(T));
    return v;
  }
  const std::uint8_t* take(std::size_t n) {
    // Compares against the bytes left instead of forming p_ + n, which could run past the buffer
    // for a corrupt length.
    if (static_cast<std::size_t>(end_ - p_) < n) throw std::runtime_error("navigation data ends too early");
    const std::uint8_t* at = p_;
    p_ += n;
    return at;
  }
  std::string text() {
    const auto n = get<std::uint32_t>();
    if (n > 256) throw std::runtime_error("navigation data holds a kind name of " + std::to_string(n) + " bytes");
    const auto* at = take(n);
    return {reinterpret_cast<const char*>(at), n};
  }

 private:
  const std::uint8_t*& p_;
  const std::uint8_t* end_;
};

// A layer from a file is checked for everything the tile builders take on trust: its size, its
// place and, at its edges, no links to cells outside it.
void checkLayer(const std::vector<unsigned char>& data, int tilesX, int tilesZ) {
  // The grids start at the header size rounded up to a multiple of 4, as Detour lays them out; 53
  // would become 56.
  const std::size_t headerSize = (sizeof(dtTileCacheLayerHeader) + 3) & ~std::size_t{3};
  if (data.size() < headerSize) throw std::runtime_error("navigation data holds a truncated tile layer");
  dtTileCacheLayerHeader h;
  std::memcpy(&h, data.data(), sizeof h);
  const int w = h.width, d = h.height;
  // Three byte grids of w * d cells follow the header, so a 48 x 48 layer must hold 6912 bytes
  // after it. Width and depth come from single bytes, so the product cannot overflow an int.
  if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION || w == 0 || d == 0 ||
      data.size() != headerSize + static_cast<std::size_t>(w * d * 3) || h.tx < 0 || h.tx >= tilesX || h.ty < 0 ||
      h.ty >= tilesZ || h.tlayer < 0 || h.tlayer > 255 || h.minx > h.maxx || h.maxx >= w || h.miny > h.maxy ||
      h.maxy >= d || h.hmin > h.hmax)
    throw std::runtime_error("navigation data holds a malformed tile layer");
  // The links are the third grid, behind heights and areas. Only their low four bits are tested
  // below; the high four mark portals to neighbouring tiles, which belong on the edges.
  const unsigned char* cons = data.data() + headerSize + static_cast<std::size_t>(w * d * 2);
  for (int z = 0; z < d; ++z)
    for (int x = 0; x < w; ++x) {
      const unsigned char c = cons[z * w + x];
      // Link bits: 1 toward -x, 2 toward +z, 4 toward +x, 8 toward -z.
      if ((x == 0 && (c & 1)) || (z == d - 1 && (c & 2)) || (x == w - 1 && (c & 4)) || (z == 0 && (c & 8)))
        throw std::runtime_error("navigation data holds a tile layer linked past its edge");
    }
}

// FNV-1a: xor a byte in, then multiply. Successive calls act like one call over the joined bytes,
// so callers must mix in lengths to keep fields apart.
void mix(std::uint64_t& h, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
}

}  // namespace

// Takes ownership. The methods below use impl_ unchecked, so it must not be null.
NavMeshData::NavMeshData(std::unique_ptr<navimpl::TiledNavMesh> impl) : impl_(std::move(impl)) {}
NavMeshData::~NavMeshData() = default;

const NavAgentKind& NavMeshData::kind() const { return impl_->kind(); }
bool NavMeshData::empty() const { return impl_->empty(); }
// Counts layers, not grid squares: a square with two floors stacked counts twice, one without
// layers not at all.
int NavMeshData::tileCount() const { return static_cast<int>(impl_->layers().size()); }
int NavMeshData::polygonCount() const { return impl_->polygonCount(); }
Vec3 NavMeshData::reach() const { return impl_->reach(); }

bool NavMeshData::samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const {
  return impl_->samplePosition(point, maxDistance, areaMask, hit);
}
bool NavMeshData::calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) const {
  return impl_->calculatePath(from, to, areaMask, path);
}
NavMeshData::ObstacleId NavMeshData::addBox(const Vec3& center, const Vec3& halfExtents, float yawDegrees) {
  return impl_->addBox(center, halfExtents, yawDegrees);
}
NavMeshData::ObstacleId NavMeshData::addCylinder(const Vec3& base, float radius, float height) {
  return impl_->addCylinder(base, radius, height);
}
void NavMeshData::removeObstacle(ObstacleId id) { impl_->removeObstacle(id); }
// Added and removed obstacles change the mesh only here, not at the calls that register them.
bool NavMeshData::update() { return impl_->update(); }
std::uint64_t NavMeshData::version() const { return impl_->version(); }

// Appends to `out`, so several meshes can share a buffer. Field order and widths must stay in step
// with read(). Cell sizes are left out because the constructor derives them from the kind, and
// obstacles are not saved.
void NavMeshData::write(std::vector<std::uint8_t>& out) const {
  Writer w(out);
  w.put(kBlockMagic);
  const NavAgentKind& k = impl_->kind();
  w.text(k.name);
  w.put(k.radius);
  w.put(k.height);
  w.put(k.climb);
  w.put(k.slope);
  w.put(impl_->origin());
  w.put(static_cast<std::int32_t>(impl_->tilesX()));
  w.put(static_cast<std::int32_t>(impl_->tilesZ()));
  w.put(static_cast<std::uint32_t>(impl_->layers().size()));
  for (const auto& layer : impl_->layers()) {
    w.put(static_cast<std::uint32_t>(layer.size()));
    w.bytes(layer.data(), layer.size());
  }
}

// On success the cursor stands just behind this block, ready for the next one. Bad data throws,
// and the cursor may then have moved part of the way.
std::unique_ptr<NavMeshData> NavMeshData::read(const std::uint8_t*& cursor, const std::uint8_t* end) {
  Reader r(cursor, end);
  if (r.get<std::uint32_t>() != kBlockMagic) throw std::runtime_error("navigation data does not start a mesh");
  NavAgentKind k;
  k.name = r.text();
  k.radius = r.get<float>();
  k.height = r.get<float>();
  k.climb = r.get<float>();
  k.slope = r.get<float>();
  const auto origin = r.get<Vec3>();
  const auto tilesX = r.get<std::int32_t>();
  const auto tilesZ = r.get<std::int32_t>();
  const auto layerCount = r.get<std::uint32_t>();
  // Conditions such as !(radius > 0) also refuse NaN, which radius <= 0 would let through. The
  // tile product is widened first, since 65536 * 65536 does not fit an int.
  if (!(k.radius > 0) || !(k.height > 0) || !(k.climb >= 0) || !(k.slope > 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y) || !std::isfinite(origin.z) || tilesX < 1 || tilesZ < 1 ||
      static_cast<long long>(tilesX) * tilesZ > (1 << 16) || layerCount > (1u << 16))
    throw std::runtime_error("navigation data holds a malformed mesh header");
  std::vector<std::vector<unsigned char>> layers(layerCount);
  for (auto& layer : layers) {
    const auto size = r.get<std::uint32_t>();
    // Taking the bytes before assigning them means that a corrupt size throws before any memory is
    // allocated for it.
    const std::uint8_t* at = r.take(size);
    layer.assign(at, at + size);
    checkLayer(layer, tilesX, tilesZ);
  }
  auto impl = std::make_unique<navimpl::TiledNavMesh>(k);
  impl->init(origin, tilesX, tilesZ, std::move(layers));
  return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(impl)));
}

// Hashes raw bytes in the order given, so reordered kinds or triangles give a different hash even
// for the same shape.
std::uint64_t navBakeInputHash(const std::vector<NavAgentKind>& kinds, const std::vector<Vec3>& vertices,
                               const std::vector<int>& indices) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  mix(h, &kFormatVersion, sizeof kFormatVersion);
  const auto kindCount = static_cast<std::uint64_t>(kinds.size());
  mix(h, &kindCount, sizeof kindCount);
  for (const auto& k : kinds) {
    const auto n = static_cast<std::uint64_t>(k.name.size());
    // The length keeps neighbouring fields apart; without it, bytes could shift between a name and
    // what follows and still hash alike. Widening to 64 bits makes the hash independent of the
    // size of size_t.
    mix(h, &n, sizeof n);
    mix(h, k.name.data(), k.name.size());
    // Only the values are hashed, not the struct, whose string holds a pointer that differs
    // between runs.
    const float values[4] = {k.radius, k.height, k.climb, k.slope};
    mix(h, values, sizeof values);
  }
  const auto vertexCount = static_cast<std::uint64_t>(vertices.size());
  mix(h, &vertexCount, sizeof vertexCount);
  if (!vertices.empty()) mix(h, vertices.data(), vertices.size() * sizeof(Vec3));
  const auto indexCount = static_cast<std::uint64_t>(indices.size());
  mix(h, &indexCount, sizeof indexCount);
  if (!indices.empty()) mix(h, indices.data(), indices.size() * sizeof(int));
  return h;
}

}  // namespace engine
