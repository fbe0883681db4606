#include "game/player/SmoothMovementOA.h"

#include <algorithm>

#include "engine/scene/Registry.h"

static const engine::ComponentClass<SmoothMovementOA> registration("SmoothMovementOA", [](auto& c) {
  c.field("target", &SmoothMovementOA::target);
  c.field("t", &SmoothMovementOA::t);
});

void SmoothMovementOA::fixedUpdate() {
  const engine::SceneObject* o = target.get();
  if (!o) return;
  const float k = std::clamp(t, 0.0f, 1.0f);
  engine::Transform& yo = transform();
  yo.setPosition(yo.position() + (o->transform().position() - yo.position()) * k);
  yo.setRotation(engine::math::nlerp(yo.rotation(), o->transform().rotation(), k));
}
