/*
 * Registers the numbered piece for scenes and turns on its hand button after the base start.
 */
#include "game/puzzles/PieceItem.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PieceItem> registration("PieceItem", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("numeroTrozo", &PieceItem::numeroTrozo);
});

void PieceItem::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
}
