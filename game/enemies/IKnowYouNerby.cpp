/*
 * Finds the player once at start and then turns the distance to him into the flag nerby, with
 * fixed answers when the range or the player is missing.
 */
#include "game/enemies/IKnowYouNerby.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<IKnowYouNerby> registration("IKnowYouNerby", [](auto& c) {
  c.field("d1", &IKnowYouNerby::d1);
  c.field("d2", &IKnowYouNerby::d2);
});

void IKnowYouNerby::start() {
  objPlayer = world().findObjectOfType<JG_Jugador>();
  if (!RangoValido())
    engine::log::error(name() + ": IKnowYouNerby needs d2 above 0 and d1 not above d2 (d1 " + std::to_string(d1) +
                       ", d2 " + std::to_string(d2) + "); no enemy reappears here");
}

void IKnowYouNerby::Medir() {
  if (!RangoValido()) {
    nerby = true;
    return;
  }
  const JG_Jugador* j = objPlayer.get();
  if (!j) {
    // Without a player no point counts as near, the opposite of the answer for a bad range.
    nerby = false;
    return;
  }
  // The raw distance: a player standing on the point is as near as can be.
  const float d = glm::distance(transform().position(), j->transform().position());
  // With d2 at 10, a distance of 4.9 is near and exactly 5 is not; d1 matters only to the range
  // check.
  nerby = d < d2 / 2;
}
