#include "game/player/LadderScriptNew.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"

// The climber's fields and operations; capsCol is inherited but never switched.
static const engine::ComponentClass<LadderScriptNew> registration("LadderScriptNew",
                                                                  [](auto& c) { c.template base<LadderScript>(); });

bool LadderScriptNew::EsEscalera(const engine::Collider& other) const {
  return other.object().compareTag(ES_Tags::Jugador);
}
