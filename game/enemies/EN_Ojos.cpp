/*
 * Turns the object toward its target every frame.
 */
#include "game/enemies/EN_Ojos.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<EN_Ojos> registration("EN_Ojos",
                                                          [](auto& c) { c.field("mirada", &EN_Ojos::mirada); });

void EN_Ojos::update() {
  const engine::SceneObject* m = mirada.get();
  if (!m) return;
  engine::Transform& t = transform();
  t.lookAt(m->transform().position(), t.up());
  // lookAt aims local Z at the target; this quarter turn about local Y brings X there instead.
  t.setRotation(t.rotation() * engine::math::angleAxis(-90, {0, 1, 0}));
}
