#include "game/interaction/IT_Recogible.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<IT_Recogible> registration("IT_Recogible",
                                                               [](auto& c) { c.template base<IT_Interactivo>(); });

void IT_Recogible::awake() {}
