#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// One rotational freedom about `axis` (local to this body) through the anchor.
class HingeJoint : public Joint {
 public:
  Vec3 axis{1, 0, 0};
  bool useLimits = false;
  float minAngle = -90;  // degrees, relative to the pose at build time
  float maxAngle = 90;

  // Current angle about the axis, degrees.
  float angle() const;

  void describe(float out[16]) const override;
};

}  // namespace engine
