/*
 * Sets the light once per enabling; with no condition to watch, it needs no update.
 */
#include "game/player/UI_Indicador.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<UI_Indicador> registration("UI_Indicador",
                                                               [](auto& c) { c.template base<UI_Boton>(); });

void UI_Indicador::onEnable() { Encender(true); }
