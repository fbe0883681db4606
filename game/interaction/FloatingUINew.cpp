#include "game/interaction/FloatingUINew.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<FloatingUINew> registration("FloatingUINew");
