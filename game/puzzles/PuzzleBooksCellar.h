#pragma once
// PuzzleBooksCellar: a book of the cellar; taking it counts one book.
#include "game/puzzles/ObjetoBodega.h"

class PuzzleBooksCellar : public ObjetoBodega {
 public:
  void Abrir() override;
};
