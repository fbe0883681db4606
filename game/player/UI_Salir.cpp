/*
 * Lights the button on enabling, with no condition to poll.
 */
#include "game/player/UI_Salir.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<UI_Salir> registration("UI_Salir", [](auto& c) { c.template base<UI_Boton>(); });

void UI_Salir::onEnable() { Encender(true); }
