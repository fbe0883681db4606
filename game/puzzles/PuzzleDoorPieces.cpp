/*
 * Registers the lock piece, clears at start a wire count loaded from the scene, and takes the
 * piece through Tomar as one of the Piezas.
 */
#include "game/puzzles/PuzzleDoorPieces.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<PuzzleDoorPieces> registration("PuzzleDoorPieces", [](auto& c) {
  c.template base<ObjetoBodega>();
  c.field("wiresAmount", &PuzzleDoorPieces::wiresAmount);
  c.field("wire1", &PuzzleDoorPieces::wire1);
  c.field("wire2", &PuzzleDoorPieces::wire2);
  c.field("wire3", &PuzzleDoorPieces::wire3);
  c.field("wire4", &PuzzleDoorPieces::wire4);
});

void PuzzleDoorPieces::AlEmpezar() {
  ObjetoBodega::AlEmpezar();
  // The warning is built before the reset so it can name the value found: a scene value of 3 is
  // logged as 3, then becomes 0.
  if (wiresAmount != 0) {
    engine::log::warning("PuzzleDoorPieces " + object().path() + ": wiresAmount " + std::to_string(wiresAmount) +
                         " set in the scene is ignored; the piece counts when it is taken");
    wiresAmount = 0;
  }
}

void PuzzleDoorPieces::Abrir() { Tomar(&Sonidos::magicPickLock, RecogidaBodega::Cuenta::Piezas); }
