#pragma once
// View frustums: the maths of visibility tests.
#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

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
