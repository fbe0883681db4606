/*
 * Each Check replaces the selection with the outcome of a single raycast.
 */
#include "game/player/RayCastBasedTagSelector.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<RayCastBasedTagSelector> registration("RayCastBasedTagSelector", [](auto& c) {
  c.field("selectableTag", &RayCastBasedTagSelector::selectableTag);
});

void RayCastBasedTagSelector::Check(const engine::Ray& ray) {
  // Reset first, so that a miss or a hit without the tag leaves nothing selected.
  selection.reset();
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(ray, hit)) return;
  if (engine::SceneObject* o = hit.object(); o && o->compareTag(selectableTag)) selection = o;
}
