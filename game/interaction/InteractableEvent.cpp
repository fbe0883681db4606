/*
 * Invokes the bound scene event from start, without waiting for any action by the player.
 */
#include "game/interaction/InteractableEvent.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<InteractableEvent> registration("InteractableEvent", [](auto& c) {
  c.field("eventForInteraction", &InteractableEvent::eventForInteraction);
});

void InteractableEvent::start() { eventForInteraction.invoke(); }
