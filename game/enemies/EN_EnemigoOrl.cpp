#include "game/enemies/EN_EnemigoOrl.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_EnemigoOrl> registration("EN_EnemigoOrl");
