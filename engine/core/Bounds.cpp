#include "engine/core/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::transformed(const Mat4& m) const {
  const Vec3 c = Vec3(m * Vec4(center, 1.0f));
  // Each world axis gathers the absolute contributions of the box's three local half-axes.
  Vec3 e{0};
  for (int axis = 0; axis < 3; ++axis)
    for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * extents[k];
  return {c, e};
}

bool Bounds::contains(const Vec3& p) const {
  const Vec3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::intersects(const Bounds& o) const {
  const Vec3 d = glm::abs(o.center - center);
  const Vec3 reach = extents + o.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

}  // namespace engine
