#pragma once
// PUZZLE_PushingMultiple: a second board with the same pieces and events. A use only shows its hint
// (it takes no piece); its board pieces are shown one by one by scene events through ActivarTrozo.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}
class PieceItem;

class PUZZLE_PushingMultiple : public IT_Interactivo {
 public:
  std::vector<engine::Ref<PieceItem>> PiecesItems;
  std::vector<engine::Ref<engine::SceneObject>> PiecesOnJoin;
  std::int32_t _trozosColocados = 0;
  bool tableroCompleto = false;
  engine::SceneEvent OnLastPeace;
  engine::SceneEvent OnComletePict;
  std::string observacion;

  PUZZLE_PushingMultiple();

  void Interaccionar(Accion accion, bool seSolto) override;
  // Shows board piece `trozo` and counts it; a number that names no hidden board piece is refused.
  void ActivarTrozo(int trozo);

  void start() override;
  void onEnable() override;
  void update() override;
};
