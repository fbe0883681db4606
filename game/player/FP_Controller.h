#pragma once
// FP_Controller: the first-person motor. It moves the player root's capsule character controller:
// each frame it reads the movement input and eases the capsule between its standing and crouched
// shapes (only while grounded, and standing up only where the head has room); each physics step it
// builds the velocity (walk, crouch, slide down ground steeper than the slope limit, gravity) and
// moves the capsule. It plays the jump and landing sounds of the footstep set and remembers the tag
// of what it touched last, which picks the footstep sounds.
//
// Units: metres, seconds, degrees. The body position is the capsule's middle when standing; the
// crouched capsule keeps its feet where they were.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class CharacterController;
class Transform;
}  // namespace engine
class FP_FootSteps;
class FP_Input;

class FP_Controller : public engine::Component {
 public:
  // While false the motor neither reads input nor moves: no gravity, and grounded keeps its value.
  bool canControl = true;
  float gravity = 20;   // metres per second squared
  float walkSpeed = 6;  // metres per second
  float runSpeed = 11;
  float jumpForce = 8;  // upward speed a jump gives
  float crouchSpeed = 2;
  float crouchHeight = 1;                 // wished capsule height when crouched
  std::string crouchKey = "LeftControl";  // toggles crouch with the desktop controls
  bool airControl = true;
  bool canCrouch = true;
  bool canJump = true;
  bool canRun = true;
  float inputX = 0;     // strafe
  float inputZ = 0;     // forward; up to 2 while the touch run button is held
  bool crouch = false;  // the crouch request
  engine::Ref<engine::CharacterController> controller;
  bool isCrouching = false;  // crouch and canCrouch, this frame
  bool grounded = false;     // the last move touched something below
  bool sliding = false;      // the last grounded step slid down a slope
  // Jump and run requests read by the physics step. Nothing in the game raises them: the motor walks
  // and crouches only.
  bool jump = false;
  bool run = false;
  int antiBunnyHopFactor = 1;    // grounded physics steps between jumps
  int jumpTimer = 0;             // grounded physics steps without a jump request
  int landTimer = 0;             // 1 once the body has been more than 2 m from its last contact
  int jumpState = 0;             // jump sounds played since the last contact
  int runState = 0;              // 1 while the touch run button holds
  float antiBumpFactor = 0.75f;  // downward speed factor keeping the capsule pressed to slopes and steps
  float slideSpeed = 2;          // metres per second
  float minCrouchHeight = 0;
  float defaultHeight = 0;  // standing capsule height, taken at start
  float rayDistance = 0;    // length of the ground probe
  float slideLimit = 0;     // degrees: steeper ground slides
  float speed = 0;          // chosen at the last grounded step
  std::string surfaceTag;   // tag of what the capsule touched last

  // Nothing of the static layer above the head: one ray straight up from the capsule's middle,
  // half its height plus 0.5 long.
  bool CanStand() const;
  // Stands up at once, with no easing and no test for head room.
  void Cancel_Crouch();
  // Asks to crouch (for controls bound in a scene).
  void crouccch() { crouch = true; }
  bool IsGrounded() const { return grounded; }
  bool IsCrouching() const { return crouch; }
  bool IsRunning() const { return run; }
  const std::string& SurfaceTag() const { return surfaceTag; }

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;
  void onControllerColliderHit(const engine::ControllerHit& hit) override;

 private:
  void reproducir(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Vec3 moveDirection{0};  // world velocity of the next move
  engine::Vec3 contactPoint{0};   // world point of the last contact
  engine::Vec3 hitNormal{0};      // ground normal while sliding
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<FP_FootSteps> footSteps;
  engine::Transform* bodyTransform = nullptr;
  engine::Ref<FP_Input> input;
  engine::RaycastHit groundHit;
  bool playerControl = false;  // the last grounded step was steered, which allows air control
};
