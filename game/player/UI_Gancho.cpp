/*
 * Lights the button on enabling and does no polling afterwards.
 */
#include "game/player/UI_Gancho.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<UI_Gancho> registration("UI_Gancho", [](auto& c) { c.template base<UI_Boton>(); });

void UI_Gancho::onEnable() { Encender(true); }
