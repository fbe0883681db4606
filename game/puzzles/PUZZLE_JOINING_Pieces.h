#pragma once
// PUZZLE_JOINING_Pieces: a board on which the player lays numbered pieces one at a time. Each laid
// piece leaves the hand and the world and shows its board piece; the last one fires OnLastPeace, and
// from half a second later every use of the board fires OnComletePict.
//
// A board takes only a piece whose number names one of its board pieces that is not shown yet: a
// piece from elsewhere, or a laid piece that came back into the world, stays in the hand, so the
// count can never reach the end with a board piece missing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}
class PieceItem;

class PUZZLE_JOINING_Pieces : public IT_Interactivo {
 public:
  inline static const std::string kPistaTablero = "Faltan piezas del cuadro.";
  static constexpr float kBloqueoPista = 0.5f;  // seconds without a hint after a laid piece
  static constexpr float kVolumen = 0.3f;

  std::vector<engine::Ref<PieceItem>> PiecesItems;             // numbered by their index before the first frame
  std::vector<engine::Ref<engine::SceneObject>> PiecesOnJoin;  // one per number, hidden until laid
  std::int32_t _trozosColocados = 0;
  bool tableroCompleto = false;
  bool noAccess = false;  // a use without a piece may show the hint
  engine::SceneEvent OnLastPeace;
  engine::SceneEvent OnComletePict;
  std::string observacion = kPistaTablero;

  void Interaccionar(Accion accion, bool seSolto) override;
  // Shows board piece `trozo` and counts it; a number that names no hidden board piece is refused.
  void ActivarTrozo(int trozo);
  // Whether the board would take piece number `trozo` now.
  bool AceptaTrozo(int trozo) const;

  engine::Routine DelayTimerS();
  engine::Routine DelayTimerS2();
  void IniciarDelayTimerS() { startRoutine(DelayTimerS()); }
  void IniciarDelayTimerS2() { startRoutine(DelayTimerS2()); }

  void start() override;
  void onEnable() override;

 private:
  void AsignarTrozo(PieceItem& pieza);
  void OuijaCompletada();
};
