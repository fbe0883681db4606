/*
 * Activates the linked object when a collider tagged PresenciaJugador enters. Other colliders are
 * ignored, as is a missing link, and a repeated entry simply activates it again.
 */
#include "game/puzzles/enaZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"

static const engine::ComponentClass<enaZone> registration("enaZone", [](auto& c) {
  c.field("EnableyshiyObject", &enaZone::EnableyshiyObject);
});

void enaZone::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(ES_Tags::PresenciaJugador)) return;
  if (engine::SceneObject* o = EnableyshiyObject.get()) o->setActive(true);
}
