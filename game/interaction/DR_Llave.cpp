/*
 * Runs the base start-up first and sets VisibleParaMano last, so the key's own value is the one
 * left standing.
 */
#include "game/interaction/DR_Llave.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<DR_Llave> registration("DR_Llave",
                                                           [](auto& c) { c.template base<IT_Recogible>(); });

void DR_Llave::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
