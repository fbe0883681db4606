/*
 * Turns move and crouch input into velocity and capsule shape in two loops that share member
 * state. The per-frame update fills the inputs, the crouch state and the capsule's height and
 * centre; the physics step reads them, picks a speed, builds moveDirection and moves the
 * controller. That move sets grounded, which decides at the next step whether the velocity is
 * rebuilt from the ground or carried on through the air. Contacts feed back the point, the surface
 * tag and the resets that rearm the jump and landing sounds.
 */
#include "game/player/FP_Controller.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Utilidades.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"

static const engine::ComponentClass<FP_Controller> registration("FP_Controller", [](auto& c) {
  c.field("canControl", &FP_Controller::canControl);
  c.field("gravity", &FP_Controller::gravity);
  c.field("walkSpeed", &FP_Controller::walkSpeed);
  c.field("runSpeed", &FP_Controller::runSpeed);
  c.field("jumpForce", &FP_Controller::jumpForce);
  c.field("crouchSpeed", &FP_Controller::crouchSpeed);
  c.field("crouchHeight", &FP_Controller::crouchHeight);
  c.field("crouchKey", &FP_Controller::crouchKey);
  c.field("airControl", &FP_Controller::airControl);
  c.field("canCrouch", &FP_Controller::canCrouch);
  c.field("canJump", &FP_Controller::canJump);
  c.field("canRun", &FP_Controller::canRun);
  c.field("antiBunnyHopFactor", &FP_Controller::antiBunnyHopFactor);
  c.field("antiBumpFactor", &FP_Controller::antiBumpFactor);
  c.field("slideSpeed", &FP_Controller::slideSpeed);
  c.operation("Cancel_Crouch", &FP_Controller::Cancel_Crouch);
  c.operation("crouccch", &FP_Controller::crouccch);
});

namespace {

// The clamp keeps a long frame from overshooting: a factor of 0.15 * 10 = 1.5 counts as 1 and
// lands on the target.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
engine::Vec3 lerp(const engine::Vec3& a, const engine::Vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The stick's dead zone: near 0, 1 or -1 snaps there.
float zonaMuerta(float f) { return Utilidades::Adaptar(f, 0.1f, -1, 1); }

// Degrees between a surface normal and world up; a missing (zero) normal counts as flat.
float pendiente(const engine::Vec3& normal) {
  if (glm::dot(normal, normal) < 1e-12f) return 0;
  return engine::math::angleBetween(normal, engine::math::up());
}

// Rate per second at which the capsule eases between its standing and crouched shapes.
constexpr float kRapidezAgacharse = 7;

}  // namespace

void FP_Controller::awake() {
  controller = object().getComponent<engine::CharacterController>();
  input = object().getComponent<FP_Input>();
  footSteps = object().getComponent<FP_FootSteps>();
  bodyTransform = &transform();
}

void FP_Controller::start() {
  engine::CharacterController* cc = controller.get();
  const float height = cc ? cc->height : 2.0f;
  const float radius = cc ? cc->radius : 0.5f;
  defaultHeight = height;
  // A capsule cannot be shorter than its two round caps, so twice the radius is the floor: a wish
  // of 0.8 with radius 0.5 gives 1.
  minCrouchHeight = crouchHeight > 2 * radius ? crouchHeight : 2 * radius;
  speed = walkSpeed;
  // Measured from the body's middle, so the probe reaches one radius below the feet: height 2 and
  // radius 0.5 give 1.5.
  rayDistance = height * 0.5f + radius;
  // Starting at the full count allows a jump at the first grounded step.
  jumpTimer = antiBunnyHopFactor;
  slideLimit = (cc ? cc->slopeLimit : 45.0f) - 0.1f;
  auto& source = object().addComponent<engine::AudioSource>();
  source.playOnAwake = false;
  soundSource = &source;
}

// Clears the fall speed along with the steering, so motion from before a disable does not carry
// over.
void FP_Controller::onEnable() {
  inputX = inputZ = 0;
  moveDirection = engine::Vec3(0);
}

bool FP_Controller::CanStand() const {
  const engine::CharacterController* cc = controller.get();
  if (!cc) return true;
  const int estatico = engine::Layers::nameToLayer(ES_Tags::Estatico);
  // An unknown layer gives a negative index, which must not reach the shift below; the head then
  // counts as free.
  if (estatico < 0) return true;
  // The capsule's middle, from its centre offset (which crouching moves) rather than the physics
  // world's copy of the shape, which catches up only at the next move.
  const engine::Transform& t = cc->transform();
  const engine::Vec3 desde = t.position() + t.rotation() * (cc->center * t.lossyScale());
  return !engine::Physics::raycast(desde, engine::math::up(), cc->height * 0.5f + 0.5f, 1 << estatico);
}

// Needs start to have run, since defaultHeight is 0 until then.
void FP_Controller::Cancel_Crouch() {
  crouch = false;
  if (engine::CharacterController* cc = controller.get()) {
    cc->center = engine::Vec3(0);
    cc->height = defaultHeight;
  }
}

// One source serves both sounds, so a new clip replaces the last; a null clip is assigned but not
// played.
void FP_Controller::reproducir(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* source = soundSource.get();
  if (!source) return;
  source->clip = clip;
  if (clip) source->play();
}

void FP_Controller::update() {
  if (!canControl) return;
  const float dt = engine::Time::deltaTime();

  const FP_Input* in = input.get();
  if (in && in->UseMobileInput) {
    // isCrouching still holds last frame's value here, as it is worked out further down.
    runState = in->Run() && canRun && !isCrouching ? 1 : 0;
    const engine::Vec3 m = in->MoveInput();
    inputX = m.x;
    // Holding run adds a whole forward stick: walking speed with the stick centred, twice it full on.
    inputZ = m.z + static_cast<float>(runState);
  } else {
    // Key input is eased: at 0.02 s a frame it covers a fifth of the remaining gap, so a held key
    // reads 0.2, then 0.36.
    inputX = lerp(inputX, engine::Input::getAxisRaw("Horizontal"), dt * 10);
    inputZ = lerp(inputZ, engine::Input::getAxisRaw("Vertical"), dt * 10);
    if (engine::Input::getKeyDown(crouchKey)) crouch = !crouch;
  }

  // The head-room ray is cast only when a jump is asked for.
  if (jumpState == 0 && jump && jumpTimer >= antiBunnyHopFactor && CanStand()) {
    if (const FP_FootSteps* f = footSteps.get()) reproducir(f->jumpSound);
    // Blocks a repeat of the sound until the next contact sets the count back to 0.
    ++jumpState;
  }

  // Arms the landing sound. The distance runs from the body's middle, already about 1 m above the
  // feet of a 2 m capsule, so small drops stay silent.
  if (glm::distance(bodyTransform->position(), contactPoint) > 2) landTimer = 1;

  isCrouching = crouch && canCrouch;
  if (!grounded) return;
  engine::CharacterController* cc = controller.get();
  if (!cc) return;
  if (isCrouching) {
    // Lowering the centre by half the lost height keeps the feet in place: from 2 to 1 the centre
    // goes to -0.5, and the bottom stays at -1. Centre and height must ease by the same factor for
    // this to hold on the way.
    const engine::Vec3 agachado(cc->center.x, (minCrouchHeight - defaultHeight) * 0.5f, cc->center.z);
    cc->center = lerp(cc->center, agachado, dt * kRapidezAgacharse);
    cc->height = lerp(cc->height, minCrouchHeight, dt * kRapidezAgacharse);
  } else if (CanStand()) {
    cc->center = lerp(cc->center, engine::Vec3(0), dt * kRapidezAgacharse);
    cc->height = lerp(cc->height, defaultHeight, dt * kRapidezAgacharse);
  }
}

void FP_Controller::fixedUpdate() {
  engine::CharacterController* cc = controller.get();
  if (!cc) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 abajo(0, -1, 0);

  if (grounded) {
    sliding = false;
    float angulo = 0;
    // Crouching shifts the capsule's centre but not the body position, so the length taken at
    // start fits both shapes.
    if (engine::Physics::raycast(bodyTransform->position(), abajo, groundHit, rayDistance)) {
      angulo = pendiente(groundHit.normal);
    } else {
      // Standing over an edge: the ground is found under the last contact instead.
      if (!engine::Physics::raycast(contactPoint + engine::math::up(), abajo, groundHit)) groundHit = {};
      angulo = pendiente(groundHit.normal);
    }
    const engine::Vec3 v = cc->velocity();
    // Steep ground takes over only below half the walking speed, 3 m/s at the default 6.
    if (angulo > slideLimit && glm::length(engine::Vec2(v.x, v.z)) < walkSpeed * 0.5f) sliding = true;

    if (isCrouching) {
      speed = crouchSpeed;
    } else if (run && canRun) {
      speed = runSpeed;
    } else {
      speed = walkSpeed;
    }

    if (sliding) {
      // Down the slope: the normal with its height turned over, made perpendicular to the normal.
      hitNormal = glm::normalize(groundHit.normal);
      // For a 60 degree slope the normal (0.87, 0.5, 0) becomes (0.87, -0.5, 0); removing its part
      // along the normal leaves (0.43, -0.75, 0), which points downhill.
      engine::Vec3 bajada(hitNormal.x, -hitNormal.y, hitNormal.z);
      bajada -= hitNormal * glm::dot(bajada, hitNormal);
      moveDirection = glm::normalize(bajada) * slideSpeed;
      playerControl = false;
    } else {
      // The downward part is scaled by speed too: 0.75 at 6 m/s presses down at 4.5 m/s.
      moveDirection =
          bodyTransform->transformDirection({zonaMuerta(inputX), -antiBumpFactor, zonaMuerta(inputZ)}) * speed;
      playerControl = true;
    }

    if (!jump) {
      // Counts only while no jump is requested, so a request that stays raised cannot jump again
      // on landing.
      ++jumpTimer;
    } else if (canJump && jumpTimer >= antiBunnyHopFactor) {
      // Replaces the downward press instead of adding to it, so the jump leaves at the full
      // jumpForce.
      moveDirection.y = jumpForce;
      jumpTimer = 0;
    }
  } else if (airControl && playerControl) {
    // Uses the speed of the last grounded step; y is left alone so the fall goes on building up.
    moveDirection.x = zonaMuerta(inputX) * speed;
    moveDirection.z = zonaMuerta(inputZ) * speed;
    // The body only turns about the vertical, so the fall speed passes through unchanged.
    moveDirection = bodyTransform->transformDirection(moveDirection);
  }

  if (canControl) {
    // On the ground y was rebuilt above, so gravity accumulates only in the air.
    moveDirection.y -= gravity * dt;
    grounded = (cc->move(moveDirection * dt) & engine::kCollidedBelow) != 0;
  }
}

void FP_Controller::onControllerColliderHit(const engine::ControllerHit& hit) {
  // Must come before the resets below, which clear the flag it tests.
  if (!grounded && landTimer == 1) {
    if (const FP_FootSteps* f = footSteps.get()) reproducir(f->landSound);
  }
  landTimer = 0;
  jumpState = 0;
  contactPoint = hit.point;
  surfaceTag = hit.tag();
}
