// Piece boards: any laying order completes the board at its last piece, each laid piece shows its
// board piece and leaves the hand and the world with one placing sound; the short hint lock; the
// completion events; pieces the board does not list, or a laid piece come back, are refused and stay
// in the hand; the three-use object's timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/puzzles/PUZZLE_JOINING_Pieces.h"
#include "game/puzzles/PUZZLE_PushingMultiple.h"
#include "game/puzzles/PZLE_MultSelectNew.h"
#include "game/puzzles/PieceItem.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace {

// Builds small puzzle scenes and plays them as a player would: tomar puts a piece in the hand,
// pulsar uses an object, and time is stepped where a result needs it. The fixture's montar makes
// the three-piece board and hooks two of its events to counters, and colocar lays one piece. The
// last two tests build their own objects and leave montar unused.
class Tableros : public PuzzleTest {
 protected:
  // A board of three pieces, each with its hidden board piece, and the three loose pieces it lists.
  void montar() {
    // The permutation test calls this again after each reload, so pointers to the previous scene's
    // objects must go first.
    piezas.clear();
    enTablero.clear();
    for (int i = 0; i < 3; ++i) {
      PieceItem& p = nuevo<PieceItem>("Pieza " + std::to_string(i));
      p.numeroTrozo = 9;  // the board renumbers the pieces it lists
      piezas.push_back(&p);
    }
    engine::SceneObject& o = make("Tablero");
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& e = make("En tablero " + std::to_string(i), &o);
      e.setActive(false);
      enTablero.push_back(&e);
    }
    tablero = &o.addComponent<PUZZLE_JOINING_Pieces>();
    tablero->noAccess = true;
    tablero->OnLastPeace.addListener([this] { ++ultima; });
    tablero->OnComletePict.addListener([this] { ++completa; });
    for (int i = 0; i < 3; ++i) {
      tablero->PiecesOnJoin.push_back(enTablero[static_cast<std::size_t>(i)]);
      tablero->PiecesItems.push_back(piezas[static_cast<std::size_t>(i)]);
    }
    // Both lists are complete before this step; after it the pieces are expected to carry their
    // list index, 0 to 2, in place of the 9.
    step();
  }
  void colocar(PieceItem& p) {
    tomar(p);
    pulsar(*tablero);
  }
  PUZZLE_JOINING_Pieces* tablero = nullptr;
  std::vector<PieceItem*> piezas;
  std::vector<engine::SceneObject*> enTablero;
  int ultima = 0;
  int completa = 0;
};

TEST_F(Tableros, EveryLayingOrderCompletesTheBoardAtTheLastPiece) {
  // The sorted start matters: next_permutation returns false on wrapping back to this order, so
  // the loop runs all six orders; starting from 2, 1, 0 it would run one.
  std::array<int, 3> orden{0, 1, 2};
  do {
    SCOPED_TRACE(std::to_string(orden[0]) + std::to_string(orden[1]) + std::to_string(orden[2]));
    cargar(1);
    ultima = completa = 0;
    montar();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(piezas[static_cast<std::size_t>(i)]->numeroTrozo, i);
    for (int n = 0; n < 3; ++n) {
      // With order 2, 0, 1 the first round lays piezas[2], so enTablero[2] must show while the
      // count is 1: the place comes from the piece's number, not from how many are laid.
      PieceItem& p = *piezas[static_cast<std::size_t>(orden[static_cast<std::size_t>(n)])];
      colocar(p);
      EXPECT_TRUE(enTablero[static_cast<std::size_t>(p.numeroTrozo)]->activeSelf());
      EXPECT_FALSE(p.object().activeSelf()) << "the loose piece leaves the world";
      EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
      EXPECT_EQ(tablero->_trozosColocados, n + 1);
      EXPECT_EQ(ultima, n == 2 ? 1 : 0);
    }
    EXPECT_EQ(suena("colocarObjeto"), 3);
    // The last-piece event has fired by now, but the board reports itself complete after a delay,
    // waited out here with 0.55 s.
    EXPECT_FALSE(tablero->tableroCompleto);
    seconds(0.55);
    EXPECT_TRUE(tablero->tableroCompleto);
    pulsar(*tablero);
    pulsar(*tablero);
    EXPECT_EQ(completa, 2) << "every use of the complete board";
    EXPECT_EQ(ultima, 1);
  } while (std::next_permutation(orden.begin(), orden.end()));
}

TEST_F(Tableros, NoHintForHalfASecondAfterALaidPiece) {
  montar();
  colocar(*piezas[0]);
  // The hand is empty after laying, so this press would otherwise bring the hint; the lock holds
  // it back.
  pulsar(*tablero);
  EXPECT_NE(pista(), tablero->observacion);
  seconds(0.5);
  pulsar(*tablero);
  EXPECT_EQ(pista(), tablero->observacion);
}

TEST_F(Tableros, APieceTheBoardCannotTakeStaysInTheHand) {
  montar();
  colocar(*piezas[0]);
  const struct {
    const char* que;
    int numero;
  } casos[] = {{"a number already laid", 0}, {"a number past the board", 7}, {"a negative number", -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    PieceItem& suelta = nuevo<PieceItem>(std::string("Suelta ") + c.que);
    // The board does not list this piece, so the number set here stays. Place 0 is filled, and 7
    // and -1 lie outside 0 to 2.
    suelta.numeroTrozo = c.numero;
    tomar(suelta);
    pulsar(*tablero);
    EXPECT_EQ(cartera().ElementoEnCartera(), &suelta);
    EXPECT_TRUE(suelta.object().activeSelf());
    EXPECT_EQ(tablero->_trozosColocados, 1);
    suelta.Interaccionar(Accion::Soltar, false);
    step();
  }
  // A laid piece that comes back into the world is refused too.
  piezas[0]->object().setActive(true);
  // Laying switched the piece off but left its number at 0, so it now asks for a place already
  // filled.
  tomar(*piezas[0]);
  pulsar(*tablero);
  EXPECT_EQ(cartera().ElementoEnCartera(), piezas[0]);
  EXPECT_EQ(tablero->_trozosColocados, 1);
  tablero->ActivarTrozo(5);
  EXPECT_EQ(tablero->_trozosColocados, 1);
  EXPECT_GE(engine::log::count(engine::LogLevel::Warning), 1u);
}

TEST_F(Tableros, TheSecondBoardShowsItsPiecesOnlyThroughSceneEvents) {
  auto& tablero2 = make("Tablero 2").addComponent<PUZZLE_PushingMultiple>();
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& e = make("Pieza 2." + std::to_string(i), &tablero2.object());
    e.setActive(false);
    tablero2.PiecesOnJoin.push_back(&e);
  }
  step();
  PieceItem& p = nuevo<PieceItem>("Pieza");
  tomar(p);
  pulsar(tablero2);
  EXPECT_EQ(pista(), tablero2.observacion);
  EXPECT_EQ(cartera().ElementoEnCartera(), &p) << "it takes no piece";
  // Showing piece 1 counts once; the repeat and index 3, one past the last, change nothing, which
  // leaves the count at 1.
  tablero2.ActivarTrozo(1);
  tablero2.ActivarTrozo(1);
  tablero2.ActivarTrozo(3);
  EXPECT_TRUE(tablero2.PiecesOnJoin[1]->activeSelf());
  EXPECT_EQ(tablero2._trozosColocados, 1);
}

TEST_F(Tableros, TheThreeUseObjectFiresEachStepOnce) {
  for (bool sumar : {false, true}) {
    SCOPED_TRACE(sumar ? "a scene event counted a use" : "plain uses");
    cargar(1);
    auto& organo = make("Organo").addComponent<PZLE_MultSelectNew>();
    organo.delay2 = 1;
    std::vector<std::string> log;
    organo.Int1.addListener([&] { log.push_back("Int1"); });
    organo.Int2.addListener([&] { log.push_back("Int2"); });
    organo.Int3.addListener([&] { log.push_back("Int3"); });
    organo.BeforeTime.addListener([&] { log.push_back("Before"); });
    organo.AfterTime.addListener([&] { log.push_back("After"); });
    step();
    pulsar(organo);
    seconds(1.1);
    // The call counts as the second use without firing Int2, so the next press is the third: it
    // logs Int3, and the press after it adds nothing.
    if (sumar) organo.SummInter();
    pulsar(organo);
    seconds(1.1);
    pulsar(organo);
    pulsar(organo);
    seconds(1.1);
    const std::vector<std::string> esperado =
        sumar ? std::vector<std::string>{"Int1", "Before", "After", "Int3"}
              : std::vector<std::string>{"Int1", "Before", "After", "Int2", "Before", "After", "Int3"};
    EXPECT_EQ(log, esperado);
  }
}

}  // namespace
