#include "game/player/FP_FastTurn.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

static const engine::ComponentClass<FP_FastTurn> registration("FP_FastTurn", [](auto& c) {
  c.field("turnSpeed", &FP_FastTurn::turnSpeed);
  c.field("turnAngle", &FP_FastTurn::turnAngle);
  c.field("leftTurn", &FP_FastTurn::leftTurn);
  c.field("rightTurn", &FP_FastTurn::rightTurn);
});

namespace {
// Two rotations count as the same facing when their quaternions' dot product is this near 1 (an
// angle test is too coarse: the arc cosine of a float near 1 reads some hundredths of a degree).
constexpr float kMismaRotacion = 1e-6f;
bool mismaRotacion(const engine::Quat& a, const engine::Quat& b) {
  return std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) >= 1 - kMismaRotacion;
}
}  // namespace

void FP_FastTurn::start() {
  ownTransform = &transform();
  // The target starts at the current facing: a turn left running when the last scene ended (the
  // shared flag survives it) must not swing the new player round.
  targetRotation = ownTransform->rotation();
  const engine::Ref<FP_FastTurn> self(this);
  if (engine::Button* b = leftTurn.get())
    b->onClick.addListener([self] {
      if (FP_FastTurn* t = self.get()) t->LeftTurn();
    });
  if (engine::Button* b = rightTurn.get())
    b->onClick.addListener([self] {
      if (FP_FastTurn* t = self.get()) t->RightTurn();
    });
}

void FP_FastTurn::LeftTurn() {
  targetRotation = engine::math::angleAxis(turnAngle, ownTransform->up()) * ownTransform->rotation();
  turn = true;
}

void FP_FastTurn::RightTurn() {
  targetRotation = engine::math::angleAxis(-turnAngle, ownTransform->up()) * ownTransform->rotation();
  turn = true;
}

void FP_FastTurn::update() {
  if (engine::Input::getKeyDown(engine::Key::Q)) {
    LeftTurn();
  } else if (engine::Input::getKeyDown(engine::Key::E)) {
    RightTurn();
  }
  const engine::Quat rotation = ownTransform->rotation();
  if (mismaRotacion(rotation, targetRotation)) {
    turn = false;
  } else if (turn) {
    const float falta = engine::math::angleBetween(rotation, targetRotation);
    const float paso = turnSpeed * 100 * engine::Time::deltaTime();
    // The last step lands on the target itself, so the turn ends at exactly turnAngle.
    ownTransform->setRotation(paso >= falta ? targetRotation
                                            : engine::math::rotateTowards(rotation, targetRotation, paso));
  }
}
