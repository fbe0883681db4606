/*
 * Passes each entry of the player into this trigger on to the linked cover through playerTeleport.
 * Other colliders are ignored, and without a linked cover nothing happens.
 */
#include "game/puzzles/TeleportInSka.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/puzzles/BasseinPokrivaloPuzzle.h"

static const engine::ComponentClass<TeleportInSka> registration("TeleportInSka", [](auto& c) {
  c.field("pokrivalka", &TeleportInSka::pokrivalka);
});

void TeleportInSka::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(ES_Tags::Jugador)) return;
  if (BasseinPokrivaloPuzzle* cubierta = pokrivalka.get()) cubierta->playerTeleport();
}
