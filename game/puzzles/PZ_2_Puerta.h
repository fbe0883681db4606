#pragma once
// PZ_2_Puerta: the goat door. The goat, used on it, is consumed and shown on the door, the door swings
// open and puzzle 2 counts as solved.
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class PZ_2_Puerta : public IT_Interactivo {
 public:
  engine::Ref<engine::SceneObject> cabra;  // the goat figure shown on the door once placed
  engine::Ref<engine::Animator> animator;

  void Interaccionar(Accion accion, bool seSolto) override;
  // Opens the door once and counts the puzzle.
  void Abrir();
  bool Abierta() const { return abierta; }

  void start() override;
  void update() override;

 private:
  bool abierta = false;
  std::string pista;
};
