#include "game/menus/swipe.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<swipe> registration("swipe", [](auto& c) {
  c.field("scroll_pos", &swipe::scroll_pos);
});
