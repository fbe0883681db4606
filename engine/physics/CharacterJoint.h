#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint with a twist limit about `axis` and a swing cone about the two other axes: the
// limb joint of a ragdoll. Angles in degrees, relative to the pose at build time.
class CharacterJoint : public Joint {
 public:
  Vec3 axis{1, 0, 0};       // twist axis, this body's local frame
  Vec3 swingAxis{0, 1, 0};  // first swing axis, local frame
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;  // about swingAxis
  float swing2Limit = 40;  // about axis × swingAxis

  void describe(float out[16]) const override;
};

}  // namespace engine
