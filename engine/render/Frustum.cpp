#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::fromMatrix(const Mat4& m) {
  // Rows of the matrix; a clip-space point is inside when -w <= x, y, z <= w.
  const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
  Frustum f;
  f.planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vec4& p : f.planes_) {
    const float len = glm::length(Vec3(p));
    if (len > 0) p /= len;
  }
  return f;
}

bool Frustum::intersects(const Bounds& box) const {
  for (const Vec4& p : planes_) {
    const Vec3 n{p};
    const float reach = std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
    if (glm::dot(n, box.center) + p.w + reach < 0) return false;
  }
  return true;
}

}  // namespace engine
