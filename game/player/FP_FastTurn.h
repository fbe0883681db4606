#pragma once
// FP_FastTurn: the quick half turn. A tap on one of its two buttons, or Q or E, turns its object
// (the player root) by turnAngle about its up axis at turnSpeed x 100 degrees per second, so a half
// turn takes about a third of a second. A new press during a turn re-targets from where it stands.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class FP_FastTurn : public engine::Component {
 public:
  float turnSpeed = 5.5f;  // hundreds of degrees per second
  float turnAngle = 180;   // degrees
  engine::Ref<engine::Button> leftTurn;
  engine::Ref<engine::Button> rightTurn;

  // A turn is under way (shared by every quick-turn control).
  inline static bool turn = false;

  void start() override;
  void update() override;

 private:
  void LeftTurn();
  void RightTurn();

  engine::Transform* ownTransform = nullptr;
  engine::Quat targetRotation{1, 0, 0, 0};
};
