/*
 * Registers the component so that scenes can fill both object lists by name.
 */
#include "game/core/sadasada.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Interactivo.h"

static const engine::ComponentClass<sadasada> registration("sadasada", [](auto& c) {
  c.field("g1", &sadasada::g1);
  c.field("g2", &sadasada::g2);
});
