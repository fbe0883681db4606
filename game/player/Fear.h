#pragma once
// Fear: the player's fear meter, for the ghost. A scare turns the player to face the ghost and, for as
// long as the scare lasts and the player looks at the ghost with nothing in between, fear rises by the
// scare's force per second; otherwise it cools off by coolOff per second. The overlay shows the fear
// as its opacity, full at fatalLevel, and reaching fatalLevel fires OnDeath once per rise past it.
//
// The forced turn is about the vertical only (the motor and the look expect an upright root), and
// while it runs it holds the player's GiroMiedo lock, which it alone releases: a trapped, caught or
// driving player stays held by his own lock.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Image;
}
class FP_Controller;
class JG_Jugador;

class Fear : public engine::Component {
 public:
  static constexpr float kAnguloMirada = 75;  // degrees: below this the player looks at the ghost

  float level = 0;
  float fatalLevel = 10;
  float coolOff = 1;      // fear lost per second while not rising
  float turnSpeed = 360;  // degrees per second of the forced turn
  engine::Ref<engine::Image> fearAura;
  engine::SceneEvent OnDeath;

  static bool LooksAtGhost(const engine::Vec3& directionToGhost, const engine::Vec3& directionForward);
  // `isActive` says whether the scare still goes on; it is asked once now and then every frame.
  void Scare(const engine::Vec3& position, float force, std::function<bool()> isActive);

  bool Cooling() const { return cooling; }

  void awake() override;
  void lateUpdate() override;

 private:
  engine::Routine TurnTo(engine::Quat target);
  engine::Routine ScareRoutine(engine::Vec3 position, float force, std::function<bool()> isActive);
  // The motor held or given back: through the player's locks when he has them.
  void Sujetar(bool sujetar);

  bool cooling = true;
  bool muerto_ = false;  // OnDeath fired and the level has not dropped below fatalLevel since
  engine::Color auraColour{1, 1, 1, 1};
  engine::Ref<FP_Controller> motor;
  engine::Ref<JG_Jugador> jugador_;
  bool motorEncendido_ = false;  // without a player root: the motor's state when the turn began
  engine::RoutineHandle giro_;
};
