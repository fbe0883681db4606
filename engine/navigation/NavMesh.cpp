/*
 * Forwards static queries to mesh 0 of the current world's Navigation subsystem, and reports
 * failure when the world, the subsystem or the mesh is absent.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Navigation.h"

namespace engine {

namespace {
const NavMeshData* firstMesh() {
  Navigation* nav = Navigation::current();
  return nav ? nav->mesh(0) : nullptr;
}
}  // namespace

bool NavMesh::samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
  // Reset first, so a failed query leaves no earlier answer behind.
  hit = NavMeshHit{};
  const NavMeshData* mesh = firstMesh();
  return mesh && mesh->samplePosition(point, maxDistance, areaMask, hit);
}

bool NavMesh::calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path) {
  path.clear();
  const NavMeshData* mesh = firstMesh();
  return mesh && mesh->calculatePath(from, to, areaMask, path);
}

}  // namespace engine
