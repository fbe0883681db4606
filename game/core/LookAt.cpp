/*
 * Turns the object toward the target's current position at every update; without a target its
 * rotation is left alone.
 */
#include "game/core/LookAt.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<LookAt> registration("LookAt", [](auto& c) { c.field("target", &LookAt::target); });

void LookAt::update() {
  if (target) transform().lookAt(target->transform().position());
}
