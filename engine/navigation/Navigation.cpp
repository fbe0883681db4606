/*
 * Owns the baked meshes of a world, one per agent kind, and the agents and obstacles that use
 * them. A scene change gathers the static triangles, takes the meshes from a cache file whose
 * digest matches them or else bakes anew, and hands them to install(), the one place where the set
 * of meshes is replaced. kinds_, meshes_ and the obstacle ids of each Carve share one index, so
 * their order must stay the same. Each animate() then brings the holes up to date before it moves
 * the agents.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/StaticGeometry.h"
#include "engine/scene/Assets.h"

namespace engine {

namespace {

const SubsystemClass<Navigation> registration(40);

constexpr char kFileMagic[8] = {'E', 'N', 'C', 'N', 'A', 'V', 'M', '1'};
constexpr int kAllLayers = -1;
// An obstacle is carved again when it has moved or turned this much since it was last carved.
constexpr float kMoveThreshold = 0.1f;     // metres
constexpr float kTurnThreshold = 2.0f;     // degrees
constexpr float kResizeThreshold = 0.01f;  // metres

// Each byte is mixed in before the multiplication, so the result depends on the order of the bytes
// as well as their values.
std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

// Appends the raw bytes of v in the machine's own byte order. T must be trivially copyable, as for
// get().
template <class T>
void put(std::vector<std::uint8_t>& out, const T& v) {
  const std::size_t at = out.size();
  out.resize(at + sizeof(T));
  std::memcpy(out.data() + at, &v, sizeof(T));
}

// Reads what put() wrote and moves `at` past it. `at` must not exceed in.size(), or the unsigned
// subtraction would wrap round and the length check would pass.
template <class T>
T get(const std::vector<std::uint8_t>& in, std::size_t& at) {
  if (in.size() - at < sizeof(T)) throw std::runtime_error("it ends too early");
  T v;
  std::memcpy(&v, in.data() + at, sizeof(T));
  at += sizeof(T);
  return v;
}

// Compares the floats exactly: a stored kind should come back bit for bit, and any edited value
// means another mesh.
bool sameKind(const NavAgentKind& a, const NavAgentKind& b) {
  return a.name == b.name && a.radius == b.radius && a.height == b.height && a.climb == b.climb && a.slope == b.slope;
}

// The meshes of a cache file when it was baked from input with digest `hash` for `kinds`.
std::vector<std::unique_ptr<NavMeshData>> readCache(const std::string& path, std::uint64_t hash,
                                                    const std::vector<NavAgentKind>& kinds, std::string& why) {
  const FileRead file = FileRead::whole(path, FileRead::kMedia);
  if (!file.ok()) {
    why = "it cannot be read (" + file.reason + ")";
    return {};
  }
  const std::vector<std::uint8_t> data(file.bytes.begin(), file.bytes.end());
  // Failures below are thrown as the end of a sentence; the handler puts the text in `why` and
  // returns no meshes, which is how callers recognise an unusable cache.
  try {
    std::size_t at = 0;
    if (data.size() < sizeof kFileMagic || std::memcmp(data.data(), kFileMagic, sizeof kFileMagic) != 0)
      throw std::runtime_error("it is not a navigation cache");
    at = sizeof kFileMagic;
    const auto stored = get<std::uint64_t>(data, at);
    const auto size = get<std::uint64_t>(data, at);
    const auto sum = get<std::uint64_t>(data, at);
    // Tested before the checksum, so a cache of changed geometry is reported as outdated and its
    // payload is not examined.
    if (stored != hash) {
      why = "it was baked from other geometry or agent kinds";
      return {};
    }
    // The size must account for all the bytes after the header, so a cut or lengthened file fails
    // before its checksum is computed.
    if (size != data.size() - at || checksum(data.data() + at, data.size() - at) != sum)
      throw std::runtime_error("it is damaged");
    const auto count = get<std::uint32_t>(data, at);
    if (count != kinds.size()) throw std::runtime_error("it holds another number of agent kinds");
    const std::uint8_t* cursor = data.data() + at;
    const std::uint8_t* end = data.data() + data.size();
    std::vector<std::unique_ptr<NavMeshData>> meshes;
    for (const auto& kind : kinds) {
      meshes.push_back(NavMeshData::read(cursor, end));
      if (!sameKind(meshes.back()->kind(), kind)) throw std::runtime_error("it holds other agent kinds");
    }
    // read() advances the cursor past each mesh, so after the last one it must stand exactly at
    // the end.
    if (cursor != end) throw std::runtime_error("it has data past its meshes");
    return meshes;
  } catch (const std::runtime_error& e) {
    why = e.what();
    return {};
  }
}

}  // namespace

// The link between one obstacle and its holes. ids[i] belongs to meshes_[i] and means nothing once
// that mesh is replaced.
struct Navigation::Carve {
  Ref<NavObstacle> obstacle;
  bool carved = false;
  NavObstacle::Carving shape;                // what is carved now
  std::vector<NavMeshData::ObstacleId> ids;  // one per mesh
};

Navigation::Navigation(World& world) : world_(world) {
  const std::string path = Assets::path("navigation.json");
  // A broken file is logged and replaced by the default kind, so kinds_ has at least one entry
  // either way.
  try {
    kinds_ = loadAgentKinds(path);
  } catch (const ContentError& e) {
    log::error(std::string("navigation: ") + e.what() + "; using the default agent kind");
    kinds_ = {NavAgentKind{}};
  }
}

Navigation::~Navigation() = default;

Navigation* Navigation::current() {
  World* w = World::currentOrNull();
  return w ? w->subsystem<Navigation>() : nullptr;
}

int Navigation::kindIndex(const std::string& name) const {
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts the -1 that kindIndex() gives for an unknown name. Null also while no meshes are
// installed, as after sceneUnloading().
NavMeshData* Navigation::mesh(int kind) const {
  if (kind < 0 || static_cast<std::size_t>(kind) >= meshes_.size()) return nullptr;
  return meshes_[static_cast<std::size_t>(kind)].get();
}

void Navigation::gather(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  gatherStaticTriangles(world_, kAllLayers, vertices, indices);
}

void Navigation::bake() {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  gather(vertices, indices);
  bake(vertices, indices);
}

// Bakes every kind before installing, so an exception from one of them leaves the current meshes
// in use.
void Navigation::bake(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
  std::vector<std::unique_ptr<NavMeshData>> meshes;
  for (const auto& kind : kinds_) meshes.push_back(NavMeshData::bake(kind, vertices, indices));
  install(std::move(meshes));
}

std::string Navigation::cachePathFor(const std::string& scenePath) {
  return std::filesystem::path(scenePath).replace_extension(".navmesh").string();
}

void Navigation::bakeToFile(const std::string& path) {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  gather(vertices, indices);
  // The digest covers the same kinds and triangles that are baked below; readCache() compares it
  // with one computed from the scene at load time.
  const std::uint64_t hash = navBakeInputHash(kinds_, vertices, indices);
  std::vector<std::unique_ptr<NavMeshData>> meshes;
  for (const auto& kind : kinds_) meshes.push_back(NavMeshData::bake(kind, vertices, indices));

  std::vector<std::uint8_t> payload;
  put(payload, static_cast<std::uint32_t>(meshes.size()));
  for (const auto& m : meshes) m->write(payload);
  // File layout: 8 bytes of magic, then the digest, payload size and checksum at 8 bytes each, 32
  // in all, then the payload, which starts with a 32-bit mesh count. readCache() reads in this
  // order, so change both together.
  std::vector<std::uint8_t> file(kFileMagic, kFileMagic + sizeof kFileMagic);
  put(file, hash);
  put(file, static_cast<std::uint64_t>(payload.size()));
  put(file, checksum(payload.data(), payload.size()));
  const std::size_t headerSize = file.size();
  file.resize(headerSize + payload.size());
  if (!payload.empty()) std::memcpy(file.data() + headerSize, payload.data(), payload.size());

  // Written beside the target and renamed over it, so a write that fails midway does not leave a
  // half-written cache under the real name. The inner scope closes the stream before the rename.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) throw std::runtime_error("the navigation cache " + temp + " could not be written");
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw std::runtime_error("the navigation cache " + path + " could not be written");
  }
  install(std::move(meshes));
}

// On failure the installed meshes stay as they are and the reason is dropped; sceneChanged() is
// the one that logs it.
bool Navigation::loadFromFile(const std::string& path) {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  gather(vertices, indices);
  std::string why;
  auto meshes = readCache(path, navBakeInputHash(kinds_, vertices, indices), kinds_, why);
  if (meshes.empty()) return false;
  install(std::move(meshes));
  return true;
}

// Installing an empty set takes the agents off their meshes before these are destroyed.
void Navigation::sceneUnloading() { install({}); }

void Navigation::sceneChanged() {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  // Gathered once, for both the cache digest and the bake that follows if the cache is not used.
  gather(vertices, indices);
  const int index = world_.activeSceneIndex();
  // A negative index has no entry in the build list, and so no cache path; such a scene is baked
  // directly.
  if (index >= 0) {
    const std::string cache = cachePathFor(Assets::path(world_.buildList().paths[static_cast<std::size_t>(index)]));
    if (std::filesystem::exists(cache)) {
      std::string why;
      auto meshes = readCache(cache, navBakeInputHash(kinds_, vertices, indices), kinds_, why);
      if (!meshes.empty()) {
        install(std::move(meshes));
        return;
      }
      log::warning("navigation: the cache " + cache + " is not used (" + why + "); the scene is baked afresh");
    }
  }
  try {
    bake(vertices, indices);
  } catch (const std::exception& e) {
    log::error(std::string("navigation: scene \"") + world_.activeSceneName() + "\" could not be baked: " + e.what());
    // Clears the meshes so that agents do not walk on those of an earlier scene.
    install({});
  }
}

void Navigation::install(std::vector<std::unique_ptr<NavMeshData>> meshes) {
  // Agents hold polygons of the old meshes: they leave them before the meshes go.
  for (const auto& a : agents_)
    if (a) a->unplace();
  // The old ids go away with their meshes, so they are forgotten without removeObstacle().
  // Clearing `carved` makes refreshObstacles() carve into the new meshes even if the obstacle has
  // not moved.
  for (auto& c : carves_) {
    c->carved = false;
    c->ids.clear();
  }
  meshes_ = std::move(meshes);
  refreshObstacles();
  // Applies the queued holes before place() puts the agents back, so they join a mesh that already
  // has them.
  for (auto& m : meshes_) m->update();
  for (const auto& a : agents_)
    if (a) a->place();
}

void Navigation::addAgent(NavAgent& agent) {
  for (const auto& a : agents_)
    if (a == &agent) return;
  agents_.emplace_back(agent);
}

// Also sweeps out references to agents that no longer exist.
void Navigation::removeAgent(NavAgent& agent) {
  std::erase_if(agents_, [&](const Ref<NavAgent>& a) { return !a || a == &agent; });
}

// Only records the obstacle; the next refreshObstacles() carves it. Adding it twice has no effect.
void Navigation::addObstacle(NavObstacle& obstacle) {
  for (const auto& c : carves_)
    if (c->obstacle == &obstacle) return;
  auto carve = std::make_unique<Carve>();
  carve->obstacle = Ref<NavObstacle>(obstacle);
  carves_.push_back(std::move(carve));
}

void Navigation::removeObstacle(NavObstacle& obstacle) {
  for (auto it = carves_.begin(); it != carves_.end(); ++it)
    if ((*it)->obstacle == &obstacle) {
      uncarve(**it);
      carves_.erase(it);
      return;
    }
}

// Queues the removal of the holes, which close at each mesh's next update().
void Navigation::uncarve(Carve& carve) {
  for (std::size_t i = 0; i < carve.ids.size() && i < meshes_.size(); ++i) meshes_[i]->removeObstacle(carve.ids[i]);
  carve.ids.clear();
  carve.carved = false;
}

void Navigation::refreshObstacles() {
  std::erase_if(carves_, [](const std::unique_ptr<Carve>& c) { return !c->obstacle; });
  for (auto& c : carves_) {
    const NavObstacle::Carving now = c->obstacle->carving();
    const NavObstacle::Carving& was = c->shape;
    // Compares with the shape last carved, not with the previous frame, so slow drift adds up: at
    // 0.04 m a frame, offsets of 0.04 and 0.08 are skipped and 0.12 carves again.
    if (c->carved && was.box == now.box && glm::distance(was.center, now.center) <= kMoveThreshold &&
        glm::all(glm::lessThanEqual(glm::abs(was.half - now.half), Vec3(kResizeThreshold))) &&
        std::abs(math::deltaAngle(was.yaw, now.yaw)) <= kTurnThreshold)
      continue;
    uncarve(*c);
    c->shape = now;
    // One id per mesh in mesh order, as uncarve() expects.
    for (auto& m : meshes_)
      c->ids.push_back(now.box ? m->addBox(now.center, now.half, now.yaw)
                               : m->addCylinder(now.center, now.half.x, now.half.y));
    c->carved = true;
  }
}

void Navigation::animate(float deltaTime) {
  // Order matters: refresh queues the changes, update() rebuilds the tiles, and only then do
  // agents step, so they meet this frame's holes.
  refreshObstacles();
  for (auto& m : meshes_) m->update();
  // Plain pointers serve for this one call; dead and disabled agents are filtered out first, as
  // stepAll() requires.
  std::vector<NavAgent*> moving;
  for (const auto& a : agents_)
    if (a && a->isActiveAndEnabled()) moving.push_back(a.get());
  NavAgent::stepAll(moving, deltaTime);
}

}  // namespace engine
