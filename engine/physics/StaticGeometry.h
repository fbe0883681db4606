#pragma once
// World-space triangles of the static scene geometry, for baking navigation meshes.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

// Appends the triangles of every enabled, non-trigger collider on an active object marked static
// whose layer is in `layerMask`: boxes, spheres and capsules tessellated, meshes as they are.
// Indices are counter-clockwise seen from outside and point into `vertices`.
void gatherStaticTriangles(const World& world, int layerMask, std::vector<Vec3>& vertices, std::vector<int>& indices);

}  // namespace engine
