#include "game/player/SafeZone.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"

static const engine::ComponentClass<SafeZone> registration("SafeZone", [](auto& c) {
  c.field("myAnimator", &SafeZone::myAnimator);
  c.field("safeTP", &SafeZone::safeTP);
});

void SafeZone::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(ES_Tags::Jugador)) return;
  if (engine::Animator* a = myAnimator.get()) a->play(safeTP, 0, 0);
}
