/*
 * Registers the cross as a carryable item and sets VisibleParaMano once the base start-up has run.
 */
#include "game/puzzles/PZ_2_Cruz.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_2_Cruz> registration("PZ_2_Cruz",
                                                            [](auto& c) { c.template base<IT_Recogible>(); });

void PZ_2_Cruz::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
