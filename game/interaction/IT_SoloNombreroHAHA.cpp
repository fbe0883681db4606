/*
 * Registers the type on top of IT_Interactivo, adding no fields or behaviour.
 */
#include "game/interaction/IT_SoloNombreroHAHA.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<IT_SoloNombreroHAHA> registration("IT_SoloNombreroHAHA", [](auto& c) {
  c.template base<IT_Interactivo>();
});
