/*
 * Registers the group's fields and works out, by walking from an object up through its parents,
 * the combined alpha and flags used by Graphic::drawnColor and the event system's hit test.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
const ComponentClass<CanvasGroup> registration("CanvasGroup", [](auto& c) {
  c.field("alpha", &CanvasGroup::alpha);
  c.field("interactable", &CanvasGroup::interactable);
  c.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  c.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});
}  // namespace

CanvasGroup::Effect CanvasGroup::resolve(const SceneObject& object) {
  Effect e;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Clamped before multiplying: nested alphas of 0.5 and 3 give 0.5 * 1 = 0.5.
      e.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    // Tested only after the inner loop, so further groups on the same object still count.
    if (stop) break;
  }
  return e;
}

}  // namespace engine
