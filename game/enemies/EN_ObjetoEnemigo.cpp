/*
 * Registers the component type and exposes its virtual Interaccionar as an operation.
 */
#include "game/enemies/EN_ObjetoEnemigo.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_ObjetoEnemigo> registration("EN_ObjetoEnemigo", [](auto& c) {
  c.operation("Interaccionar", &EN_ObjetoEnemigo::Interaccionar);
});
