/*
 * Registers the code note as a carryable item and sets VisibleParaMano once the base start-up has
 * run.
 */
#include "game/puzzles/PZ_1_Codigo.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_1_Codigo> registration("PZ_1_Codigo",
                                                              [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_1_Codigo::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
