#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Locks the relative pose of the two bodies as it was when the joint was built.
class FixedJoint : public Joint {};

}  // namespace engine
