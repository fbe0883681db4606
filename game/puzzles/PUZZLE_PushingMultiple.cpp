/*
 * Runs a puzzle board whose loose pieces and board pieces are matched by position in two lists. At
 * start each loose piece is given its index, and a board piece is later revealed by passing an
 * index to ActivarTrozo. Using the board by hand changes none of this and only shows the hint.
 */
#include "game/puzzles/PUZZLE_PushingMultiple.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzles/PUZZLE_JOINING_Pieces.h"
#include "game/puzzles/PieceItem.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PUZZLE_PushingMultiple> registration("PUZZLE_PushingMultiple", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("PiecesItems", &PUZZLE_PushingMultiple::PiecesItems);
  c.field("PiecesOnJoin", &PUZZLE_PushingMultiple::PiecesOnJoin);
  c.field("OnLastPeace", &PUZZLE_PushingMultiple::OnLastPeace);
  c.field("OnComletePict", &PUZZLE_PushingMultiple::OnComletePict);
  c.field("observacion", &PUZZLE_PushingMultiple::observacion);
  c.operation("ActivarTrozo", &PUZZLE_PushingMultiple::ActivarTrozo);
});

PUZZLE_PushingMultiple::PUZZLE_PushingMultiple() : observacion(PUZZLE_JOINING_Pieces::kPistaTablero) {}

void PUZZLE_PushingMultiple::start() {
  // A null entry is skipped but keeps its index: a list of A, null, C numbers A as 0 and C as 2.
  for (std::size_t i = 0; i < PiecesItems.size(); ++i)
    if (PieceItem* p = PiecesItems[i].get()) p->numeroTrozo = static_cast<std::int32_t>(i);
}

void PUZZLE_PushingMultiple::onEnable() { VisibleParaMano = true; }
void PUZZLE_PushingMultiple::update() { VisibleParaMano = true; }

void PUZZLE_PushingMultiple::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == Accion::Recoger) Puzles::Pista(observacion);
}

void PUZZLE_PushingMultiple::ActivarTrozo(int trozo) {
  // With four board pieces, 0 to 3 pick an entry, while -1 and 4 give null and end in the warning
  // below.
  engine::SceneObject* pieza = trozo >= 0 && static_cast<std::size_t>(trozo) < PiecesOnJoin.size()
                                   ? PiecesOnJoin[static_cast<std::size_t>(trozo)].get()
                                   : nullptr;
  // Refusing a piece that is already active keeps a repeated event from counting it twice.
  if (!pieza || pieza->activeSelf()) {
    engine::log::warning(object().name() + ": no hidden board piece " + std::to_string(trozo));
    return;
  }
  pieza->setActive(true);
  ++_trozosColocados;
}
