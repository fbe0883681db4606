#include "game/enemies/YsoldeNPC.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<YsoldeNPC> registration("YsoldeNPC", [](auto& c) {
  c.operation("YsoldeHere", &YsoldeNPC::YsoldeHere);
});

void YsoldeNPC::YsoldeHere() {}
