/*
 * Registers the cellar book and takes it through the base class's Tomar, with the pick-up clip and
 * the book count.
 */
#include "game/puzzles/PuzzleBooksCellar.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PuzzleBooksCellar> registration("PuzzleBooksCellar",
                                                                    [](auto& c) { c.template base<ObjetoBodega>(); });

void PuzzleBooksCellar::Abrir() { Tomar(&Sonidos::pickUpItemCellar, RecogidaBodega::Cuenta::Libros); }
