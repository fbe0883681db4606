/*
 * Makes the coin visible to the hand from the start; the claw machine recognises it by its type.
 */
#include "game/puzzles/PZ_3_Moneda.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_3_Moneda> registration("PZ_3_Moneda",
                                                              [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_3_Moneda::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
