#pragma once
// An obstacle that carves a hole in every navigation mesh while it is enabled: agents plan around
// it. The hole follows the object when it moves more than 0.1 m or turns more than 2 degrees, and
// takes effect in the navigation pass of the frame (paths computed after it see it).
//
// A box turns with the object's heading (a tilted box carves its upright bounding box); a capsule
// carves an upright cylinder. Sizes are local: the object's scale applies.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavObstacle : public Component {
 public:
  enum class Shape { Box, Capsule };

  Shape shape = Shape::Box;
  Vec3 center{0, 0, 0};  // local
  Vec3 size{1, 1, 1};    // box, local metres
  float radius = 0.5f;   // capsule, local metres
  float height = 2.0f;   // capsule, local metres

  // What it carves out of the meshes where it stands now: an upright box (centre, half extents, yaw
  // in degrees) or an upright cylinder (base centre, radius in half.x, height in half.y).
  struct Carving {
    bool box = true;
    Vec3 center{0, 0, 0};
    Vec3 half{0, 0, 0};
    float yaw = 0;
  };
  Carving carving() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
