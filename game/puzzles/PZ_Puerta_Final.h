#pragma once
// PZ_Puerta_Final: the main building's exit door, which counts the solved puzzles. So far what the
// puzzle chains use: the scene's door and its count.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

class PZ_Puerta_Final : public IT_Interactivo {
 public:
  // The scene's exit door, set when the door is created.
  inline static engine::Ref<PZ_Puerta_Final> puerta_Final;

  std::int32_t puzles_Desbloqueados = 0;  // puzzles solved in this scene

  // One more solved puzzle; nothing else happens.
  void Nuevo_Puzle_Desbloqueado() { ++puzles_Desbloqueados; }

  void awake() override;
};
