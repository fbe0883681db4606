#pragma once
// SceneCellarManager: the cellar level. It counts the lock pieces and books the cellar puzzles
// collect, opens the way out once exactly 3 pieces and 4 books are in (once per scene), sets the fog
// and writes the level flag: cleared when the cellar starts, set by a scene event on completion.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Text;
}  // namespace engine

class SceneCellarManager : public engine::Component {
 public:
  static constexpr std::int32_t kPiezas = 3;
  static constexpr std::int32_t kLibros = 4;
  static constexpr float kNieblaInicial = 0.96f;  // fog density at start, black
  static constexpr float kNieblaPropia = 0.05f;   // fog density with ownColor
  // Follows both counts on screen.
  inline static const std::string kSufijoContador = " encontrados";

  std::int32_t piecesAmount = 0;
  std::int32_t booksAmount = 0;
  engine::Ref<engine::Text> CounterDoorLockerPieces;
  engine::Ref<engine::Text> CounterBooks;
  engine::SceneEvent FinalDisblock;
  engine::Color ownColor{0, 0, 0, 1};
  std::int32_t on = 0;  // the level flag as last written
  bool Escape = true;   // FinalDisblock has not fired yet

  void start() override;
  void update() override;

  void SavePrefs();
  void NullPrefs();
  void ChColor();
  void toMainMenu();
  void reloadScene();
  void backToHotel();
};
