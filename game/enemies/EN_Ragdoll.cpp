/*
 * Answers the knock-down call by recording a Derribado event for its own object.
 */
#include "game/enemies/EN_Ragdoll.h"

#include "engine/scene/Registry.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<EN_Ragdoll> registration("EN_Ragdoll", [](auto& c) {
  c.operation("Activar_Ragdoll", &EN_Ragdoll::Activar_Ragdoll);
});

void EN_Ragdoll::Activar_Ragdoll() { Eventos::Registrar(Eventos::Derribado, &object()); }
