#include "game/enemies/EN_VisionOrl.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_VisionOrl> registration("EN_VisionOrl");
