#pragma once
// The navigation subsystem: one baked mesh per agent kind, the obstacles carving them and the
// agents walking them.
//
// Baking happens when a scene becomes active (sceneChanged) and on demand (bake()), from the
// static geometry of the world: the triangles of enabled, non-trigger colliders on active static
// objects. A scene of the build list may have a cache beside it (<scene>.navmesh, written by
// bakeToFile()); it is used only when it was baked from the very same triangles and kinds,
// otherwise the scene is baked afresh.
//
// Each frame, in the animate pass (after update(), the routines and delayed calls; before
// lateUpdate()): obstacles that were enabled, disabled or moved carve or uncarve their tiles,
// agents whose mesh changed plan again, then every agent takes its step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavAgentKind.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/World.h"

namespace engine {

class NavAgent;
class NavObstacle;

class Navigation : public Subsystem {
 public:
  explicit Navigation(World& world);
  ~Navigation() override;

  // The subsystem of the current World, or null.
  static Navigation* current();

  const std::vector<NavAgentKind>& kinds() const { return kinds_; }
  // -1 when there is no kind of that name.
  int kindIndex(const std::string& name) const;
  // The mesh of a kind, or null before the first bake.
  NavMeshData* mesh(int kind = 0) const;

  // Bakes every kind from the world's static geometry.
  void bake();
  // Bakes every kind from these triangles (tools and tests).
  void bake(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
  // Bakes from the world's static geometry and writes the meshes, with the digest of their input,
  // to `path` (atomically). Throws std::runtime_error when the file cannot be written.
  void bakeToFile(const std::string& path);
  // Takes the meshes of a file written by bakeToFile() when it was baked from the world's present
  // static geometry and kinds. False, with the meshes left as they were, when the file is missing,
  // damaged or stale.
  bool loadFromFile(const std::string& path);
  // The cache file beside a scene file.
  static std::string cachePathFor(const std::string& scenePath);

  // Subsystem passes.
  void animate(float deltaTime) override;
  // The leaving scene's meshes go with it, so that the next scene's agents, woken before its bake,
  // are not put on them.
  void sceneUnloading() override;
  void sceneChanged() override;

  // Called by the components.
  void addAgent(NavAgent& agent);
  void removeAgent(NavAgent& agent);
  void addObstacle(NavObstacle& obstacle);
  void removeObstacle(NavObstacle& obstacle);

 private:
  struct Carve;
  void gather(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
  void install(std::vector<std::unique_ptr<NavMeshData>> meshes);
  void uncarve(Carve& carve);
  void refreshObstacles();

  World& world_;
  std::vector<NavAgentKind> kinds_;
  std::vector<std::unique_ptr<NavMeshData>> meshes_;
  std::vector<Ref<NavAgent>> agents_;
  std::vector<std::unique_ptr<Carve>> carves_;
};

}  // namespace engine
