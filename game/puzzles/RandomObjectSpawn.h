#pragma once
// RandomObjectSpawn: a note of the cellar that stays where the scene put it. Four seconds after the
// level starts its hint becomes the level's code; each use shows the hint and nothing else, so it
// never counts (its Abrir would count a fifth book, and the way out opens on exactly four).
#include <string>

#include "engine/core/Object.h"
#include "game/puzzles/ObjetoBodega.h"

class BookPizzaPuzzle;

class RandomObjectSpawn : public ObjetoBodega {
 public:
  static constexpr float kEsperaCodigo = 4;
  // The operation run kEsperaCodigo seconds after the start.
  inline static const std::string kOperacionProgramada = "soijdoij";

  engine::Ref<BookPizzaPuzzle> bookpixxapuzzle;  // found at start

  void Abrir() override;
  void soijdoij();

 protected:
  // Not placed on a spot: finds the code book and schedules kOperacionProgramada.
  void AlEmpezar() override;
  void AlUsar() override;

 private:
  bool sinLibroAvisado_ = false;
};
