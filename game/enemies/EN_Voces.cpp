#include "game/enemies/EN_Voces.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_Voces> registration("EN_Voces");
