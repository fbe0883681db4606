/*
 * Measures a path and names its status for display.
 */
#include "engine/navigation/NavPath.h"

namespace engine {

// Paths of fewer than two corners measure 0. Corners (0,0,0), (3,0,4), (3,0,6) give 5 + 2 = 7.
float NavPath::length() const {
  float total = 0;
  for (std::size_t i = 1; i < corners_.size(); ++i) total += glm::distance(corners_[i - 1], corners_[i]);
  return total;
}

const char* navPathStatusName(NavPathStatus status) {
  switch (status) {
    case NavPathStatus::Complete:
      return "Complete";
    case NavPathStatus::Partial:
      return "Partial";
    case NavPathStatus::Invalid:
      return "Invalid";
  }
  return "?";
}

}  // namespace engine
