/*
 * Passes trigger entries on to the scene: each entry by an object tagged ES_Tags::Enemigo invokes
 * eventColli, and nothing is remembered between entries.
 */
#include "game/enemies/TrigEvenFORENEMY.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"

static const engine::ComponentClass<TrigEvenFORENEMY> registration("TrigEvenFORENEMY", [](auto& c) {
  c.field("eventColli", &TrigEvenFORENEMY::eventColli);
});

void TrigEvenFORENEMY::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag(ES_Tags::Enemigo)) eventColli.invoke();
}
