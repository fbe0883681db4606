#pragma once
// A path over the navigation mesh: its corners from the start to the end, and whether it reaches
// the requested target.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
  Complete,  // reaches the target
  Partial,   // ends at the reachable point nearest to the target
  Invalid,   // no path: an end is off the mesh, or there is no mesh
};

class NavPath {
 public:
  NavPathStatus status() const { return status_; }
  // World-space corners, the start first and the end (the partial end for a partial path) last.
  // Empty for an invalid path.
  const std::vector<Vec3>& corners() const { return corners_; }
  // Metres along the corners.
  float length() const;

  void clear() {
    status_ = NavPathStatus::Invalid;
    corners_.clear();
  }
  void assign(NavPathStatus status, std::vector<Vec3> corners) {
    status_ = status;
    corners_ = std::move(corners);
  }

 private:
  NavPathStatus status_ = NavPathStatus::Invalid;
  std::vector<Vec3> corners_;
};

// The answer of a nearest-point search.
struct NavMeshHit {
  Vec3 position{0, 0, 0};
  float distance = 0;  // from the query point, metres
  int mask = 0;        // the area bit of the polygon found (1 << area)
  bool hit = false;
};

const char* navPathStatusName(NavPathStatus status);

}  // namespace engine
