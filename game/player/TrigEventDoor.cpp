#include "game/player/TrigEventDoor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"

static const engine::ComponentClass<TrigEventDoor> registration("TrigEventDoor", [](auto& c) {
  c.field("eventForInteraction", &TrigEventDoor::eventForInteraction);
});

void TrigEventDoor::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag(ES_Tags::Jugador)) eventForInteraction.invoke();
}
