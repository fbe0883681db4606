/*
 * Answers each controller contact with a horizontal push on the body touched, and ignores contacts
 * that have no rigid body.
 */
#include "game/player/ObstacleRidgidbodyController.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<ObstacleRidgidbodyController> registration(
    "ObstacleRidgidbodyController",
    [](auto& c) { c.field("forceMagnitude", &ObstacleRidgidbodyController::forceMagnitude); });

void ObstacleRidgidbodyController::onControllerColliderHit(const engine::ControllerHit& hit) {
  engine::RigidBody* cuerpo = hit.rigidbody;
  if (!cuerpo) return;
  const engine::Vec3 desde = transform().position();
  engine::Vec3 hacia = hit.gameObject().transform().position() - desde;
  hacia.y = 0;
  const float largo = glm::length(hacia);
  // Also keeps the division below away from zero.
  if (largo < 1e-4f) return;
  // Dividing by the length makes the push the same at any distance: an offset of (3, 4, 0)
  // flattens to (3, 0, 0) and becomes (1, 0, 0). It acts at the player's position, so it can also
  // turn the body.
  cuerpo->addForceAtPosition(hacia / largo * forceMagnitude, desde, engine::ForceMode::Impulse);
}
