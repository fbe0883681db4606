/*
 * Registers the goat as a carryable item and sets VisibleParaMano once the base start-up has run.
 */
#include "game/puzzles/PZ_2_Cabra.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_2_Cabra> registration("PZ_2_Cabra",
                                                             [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_2_Cabra::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
