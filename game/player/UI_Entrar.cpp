/*
 * Switches its button off on each update, so a light set from elsewhere lasts only until the next
 * one.
 */
#include "game/player/UI_Entrar.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"

static const engine::ComponentClass<UI_Entrar> registration("UI_Entrar", [](auto& c) { c.template base<UI_Boton>(); });

void UI_Entrar::awake() {
  UI_Boton::awake();
  jugador_ = world().findObjectOfType<JG_Jugador>();
  vision_ = world().findObjectOfType<JG_Vision>();
}

void UI_Entrar::update() { Encender(false); }
