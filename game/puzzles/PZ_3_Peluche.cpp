/*
 * Makes the toy visible to the hand from the start and registers its seat position as a field.
 */
#include "game/puzzles/PZ_3_Peluche.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_3_Peluche> registration("PZ_3_Peluche", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("posicionEnCaja", &PZ_3_Peluche::posicionEnCaja);
});

void PZ_3_Peluche::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
