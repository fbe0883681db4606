#pragma once
// An axis-aligned box in world space, as physics (collider bounds) and drawing (renderer bounds,
// culling) report it.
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
  // Faces included.
  bool contains(const Vec3& p) const;
  bool intersects(const Bounds& other) const;
};

}  // namespace engine
