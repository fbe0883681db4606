#include "game/enemies/EN_Vision.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_Vision> registration("EN_Vision", [](auto& c) {
  c.field("_ignorarJugador", &EN_Vision::_ignorarJugador);
  c.field("_perderDeVista", &EN_Vision::_perderDeVista);
  c.field("_perdidoDeVista", &EN_Vision::_perdidoDeVista);
});
