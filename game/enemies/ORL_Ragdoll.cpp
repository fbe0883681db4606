/*
 * Offers the knock-down as an operation callable by name; its whole effect is to register
 * Derribado for this object.
 */
#include "game/enemies/ORL_Ragdoll.h"

#include "engine/scene/Registry.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<ORL_Ragdoll> registration("ORL_Ragdoll", [](auto& c) {
  c.operation("Activar_Ragdoll", &ORL_Ragdoll::Activar_Ragdoll);
});

void ORL_Ragdoll::Activar_Ragdoll() { Eventos::Registrar(Eventos::Derribado, &object()); }
