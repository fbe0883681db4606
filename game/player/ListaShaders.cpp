/*
 * Registers the component so that the scene can fill its list.
 */
#include "game/player/ListaShaders.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<ListaShaders> registration("ListaShaders", [](auto& c) {
  c.field("shaderss", &ListaShaders::shaderss);
});
