#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Pulls the two anchors together while their distance is outside [minDistance, maxDistance]:
// force = spring × (excess distance) − damper × (approach speed), in newtons.
class SpringJoint : public Joint {
 public:
  float spring = 10;    // newtons per metre
  float damper = 0.2f;  // newton-seconds per metre
  float minDistance = 0;
  float maxDistance = 0;
  float tolerance = 0.025f;  // metres of slack before the spring acts

  void describe(float out[16]) const override;
};

}  // namespace engine
