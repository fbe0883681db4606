#pragma once
// Rannndddooomm: the code note of the cellar. Every use shows the level's code as a hint; the first
// use also takes it and counts one book. Its hint follows the code every frame.
#include "engine/core/Object.h"
#include "game/puzzles/ObjetoBodega.h"

class BookPizzaPuzzle;

class Rannndddooomm : public ObjetoBodega {
 public:
  // The scene's code book; set in the scene (it is not looked up).
  engine::Ref<BookPizzaPuzzle> bookpixxapuzzle;

  void Abrir() override;
  // The hint becomes the code's current text.
  void soijdoij();
  void update() override;

 protected:
  void AlUsar() override;

 private:
  bool sinLibroAvisado_ = false;
};
