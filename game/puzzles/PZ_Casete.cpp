#include "game/puzzles/PZ_Casete.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_Casete> registration("PZ_Casete",
                                                            [](auto& c) { c.template base<IT_Recogible>(); });
