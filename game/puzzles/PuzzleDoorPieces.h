#pragma once
// PuzzleDoorPieces: a piece of the cellar's door lock; taking it counts one piece.
//
// It carries the wire display's fields, but nothing in the game raises wiresAmount, and a value set
// in a scene is ignored (with a warning): at 4 the display would count the piece as taken without
// raising the count, and the way out could never open.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/puzzles/ObjetoBodega.h"

namespace engine {
class SceneObject;
}

class PuzzleDoorPieces : public ObjetoBodega {
 public:
  std::int32_t wiresAmount = 0;
  engine::Ref<engine::SceneObject> wire1;
  engine::Ref<engine::SceneObject> wire2;
  engine::Ref<engine::SceneObject> wire3;
  engine::Ref<engine::SceneObject> wire4;

  void Abrir() override;

 protected:
  void AlEmpezar() override;
};
