/*
 * Scores each selectable by the cosine between the ray and the direction to it, and keeps the best
 * one.
 */
#include "game/player/ResponsiveSelector.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<ResponsiveSelector> registration("ResponsiveSelector", [](auto& c) {
  c.field("selectables", &ResponsiveSelector::selectables);
  c.field("threshold", &ResponsiveSelector::threshold);
});

void ResponsiveSelector::Check(const engine::Ray& ray) {
  selection.reset();
  float best = 0;
  const float largo = glm::length(ray.direction);
  if (largo == 0) return;
  const engine::Vec3 direccion = ray.direction / largo;
  for (const auto& r : selectables) {
    Selectable* s = r.get();
    if (!s) continue;
    const engine::Vec3 hacia = s->transform().position() - ray.origin;
    const float distancia = glm::length(hacia);
    // A selectable at the ray's origin has no direction to weigh: it is not selected.
    const float d = distancia > 0 ? glm::dot(direccion, hacia / distancia) : 0;
    // 1 is straight ahead, 0 at a right angle and negative behind. It is written for each one,
    // selected or not.
    s->LookPercentage = d;
    // Distance plays no part: at 5 degrees (0.996) a far object beats a near one at 10 (0.985). On
    // a tie the earlier in the list stays.
    if (d > best && d > threshold) {
      selection = &s->object();
      best = d;
    }
  }
}
