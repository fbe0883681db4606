#pragma once
// Axis-aligned boxes and view frustums: the maths of visibility tests.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};  // half the size along each axis

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // The box around this box after `m` (an affine matrix).
  Bounds transformed(const Mat4& m) const;
  bool contains(const Vec3& p) const;
};

// Six planes (left, right, bottom, top, near, far) pointing inward, read from a world-to-clip
// matrix with OpenGL's depth range.
class Frustum {
 public:
  static Frustum fromMatrix(const Mat4& worldToClip);
  // False only when the box lies wholly outside one plane (a box near a corner may pass).
  bool intersects(const Bounds& box) const;
  const std::array<Vec4, 6>& planes() const { return planes_; }

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace engine
