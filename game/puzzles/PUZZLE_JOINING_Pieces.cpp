/*
 * A use of the board lays the carried piece if AceptaTrozo allows it, shows the hint if noAccess
 * is set, or fires the completion event once tableroCompleto is set. Laying goes through
 * ActivarTrozo, which keeps the count, and two half-second routines switch those flags afterwards.
 */
#include "game/puzzles/PUZZLE_JOINING_Pieces.h"

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PieceItem.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PUZZLE_JOINING_Pieces> registration("PUZZLE_JOINING_Pieces", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("PiecesItems", &PUZZLE_JOINING_Pieces::PiecesItems);
  c.field("PiecesOnJoin", &PUZZLE_JOINING_Pieces::PiecesOnJoin);
  c.field("noAccess", &PUZZLE_JOINING_Pieces::noAccess);
  c.field("OnLastPeace", &PUZZLE_JOINING_Pieces::OnLastPeace);
  c.field("OnComletePict", &PUZZLE_JOINING_Pieces::OnComletePict);
  c.field("observacion", &PUZZLE_JOINING_Pieces::observacion);
  c.operation("ActivarTrozo", &PUZZLE_JOINING_Pieces::ActivarTrozo);
  c.operation("DelayTimerS", &PUZZLE_JOINING_Pieces::IniciarDelayTimerS);
  c.operation("DelayTimerS2", &PUZZLE_JOINING_Pieces::IniciarDelayTimerS2);
});

// A piece's list position becomes its number and so picks its entry in PiecesOnJoin: both lists
// must keep the same order.
void PUZZLE_JOINING_Pieces::start() {
  for (std::size_t i = 0; i < PiecesItems.size(); ++i)
    if (PieceItem* p = PiecesItems[i].get()) p->numeroTrozo = static_cast<std::int32_t>(i);
}

void PUZZLE_JOINING_Pieces::onEnable() { VisibleParaMano = true; }

void PUZZLE_JOINING_Pieces::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger) return;
  if (tableroCompleto) {
    OnComletePict.invoke();
    return;
  }
  const IT_Cartera* cartera = IT_Cartera::cartera();
  PieceItem* pieza = cartera ? cartera->Obtener_ElementoEnCartera<PieceItem>() : nullptr;
  // The exact type is required: an item of a class derived from PieceItem is not laid here.
  if (pieza && typeid(*pieza) == typeid(PieceItem) && AceptaTrozo(pieza->numeroTrozo)) {
    AsignarTrozo(*pieza);
    // Silences the hint until DelayTimerS sets the flag again, so a use right after laying, now
    // with an empty hand, does not complain.
    noAccess = false;
    IniciarDelayTimerS();
    return;
  }
  if (noAccess) Puzles::Pista(observacion);
}

// With 3 board pieces, numbers 0 to 2 are in range; -1, 3, an empty reference or a piece already
// shown is refused.
bool PUZZLE_JOINING_Pieces::AceptaTrozo(int trozo) const {
  if (trozo < 0 || static_cast<std::size_t>(trozo) >= PiecesOnJoin.size()) return false;
  const engine::SceneObject* pieza = PiecesOnJoin[static_cast<std::size_t>(trozo)].get();
  return pieza && !pieza->activeSelf();
}

void PUZZLE_JOINING_Pieces::ActivarTrozo(int trozo) {
  if (!AceptaTrozo(trozo)) {
    engine::log::warning(object().name() + ": no hidden board piece " + std::to_string(trozo));
    return;
  }
  PiecesOnJoin[static_cast<std::size_t>(trozo)]->setActive(true);
  // Counted only after the check above, so no board piece adds to the count twice.
  ++_trozosColocados;
}

void PUZZLE_JOINING_Pieces::AsignarTrozo(PieceItem& pieza) {
  ActivarTrozo(pieza.numeroTrozo);
  // The piece leaves the hand first and is hidden after that, so the holder is not left with an
  // inactive object.
  pieza.Soltar(IT_Recogible::ModoCaida::EjercerFuerza);
  pieza.object().setActive(false);
  Puzles::Sonar(&Sonidos::colocarObjeto, transform().position(), kVolumen);
  Eventos::Registrar(Eventos::TrozoColocado, &object(),
                     std::to_string(_trozosColocados) + "/" + std::to_string(PiecesOnJoin.size()));
  // With 4 board pieces, the fourth one laid brings the count to 4 and completes the board.
  if (static_cast<std::size_t>(_trozosColocados) == PiecesOnJoin.size()) OuijaCompletada();
}

void PUZZLE_JOINING_Pieces::OuijaCompletada() {
  IniciarDelayTimerS2();
  OnLastPeace.invoke();
  Eventos::Registrar(Eventos::TableroCompleto, &object());
}

engine::Routine PUZZLE_JOINING_Pieces::DelayTimerS() {
  co_await engine::Wait(kBloqueoPista);
  noAccess = true;
}

engine::Routine PUZZLE_JOINING_Pieces::DelayTimerS2() {
  co_await engine::Wait(kBloqueoPista);
  // Set late because Interaccionar does not test seSolto: the quick release of the press that laid
  // the last piece must not fire OnComletePict.
  tableroCompleto = true;
}
