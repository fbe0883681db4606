#pragma once
// Queries on the navigation mesh of the current World, for the first agent kind ("Humanoid"
// unless content/navigation.json says otherwise). Without a baked mesh every query fails.
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavPath.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int kAllAreas = NavArea::kAllAreas;

  // The nearest mesh point within `maxDistance` of `point` (a sphere) over the areas in `areaMask`.
  static bool samplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit);
  // A path between two points; see NavMeshData::calculatePath. False for an invalid path.
  static bool calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& path);
};

}  // namespace engine
