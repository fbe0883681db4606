/*
 * Registers the board piece as a pick-up item and marks it visible to the hand every frame.
 */
#include "game/puzzles/PZ_4_TrozoOuija.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_4_TrozoOuija> registration("PZ_4_TrozoOuija", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("numeroTrozo", &PZ_4_TrozoOuija::numeroTrozo);
});

void PZ_4_TrozoOuija::update() { VisibleParaMano = true; }
