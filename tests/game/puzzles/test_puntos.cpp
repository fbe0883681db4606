// The spots of the second exit door and the placement spots, and the door they count on: what each
// spot takes, whether the item leaves the hand, which events come when, the hints; a done spot ignores
// the hand action (no item thrown away, nothing fired again); the door unlocks at the second count and
// opens only to the hand action once unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/LeverControl_Item.h"
#include "game/interaction/MorvessaBook_Item.h"
#include "game/puzzles/BoltsOpenCounters.h"
#include "game/puzzles/Crank_Item.h"
#include "game/puzzles/PUZZLE_BookPlacement.h"
#include "game/puzzles/PUZZLE_ControlPanelNails.h"
#include "game/puzzles/PUZZLE_CranlkPlacement.h"
#include "game/puzzles/PUZZLE_FinalLockOutsifeCutsceneJoiner.h"
#include "game/puzzles/PUZZLE_LeverControlPlacement.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/PZ_EndingBookPuzzle.h"
#include "game/puzzles/PZ_Predmet.h"
#include "game/puzzles/PZ_PueNesk.h"
#include "game/puzzles/PieceItem.h"
#include "game/puzzles/Puzzle_Crank.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace {

// Presses placement spots, bolts and a lock with and without the right item, and checks what
// happens to the hand, the events and the count on the door. puerta() makes the door on first use
// and counts its two events in `abiertas` and `despues`; tests of spots that count on a door call
// it first, unless the missing door is the point. A spot passes through one change, from open for
// an item to done, and most checks press it again afterwards to show that nothing repeats.
class Puntos : public PuzzleTest {
 protected:
  PZ_PueNesk& puerta() {
    if (!puerta_) {
      puerta_ = &make("Puerta").addComponent<PZ_PueNesk>();
      puerta_->Open.addListener([this] { ++abiertas; });
      puerta_->PosleVipolneniya.addListener([this] { ++despues; });
      step();
    }
    return *puerta_;
  }
  PZ_PueNesk* puerta_ = nullptr;
  int abiertas = 0;
  int despues = 0;
};

// One row of the table: how to make a spot and its matching item, and what solving the spot must
// do. The two factories let a single test body run over unrelated classes.
struct Caso {
  const char* clase;
  std::function<PuntoDeColocacion&(engine::SceneObject&)> punto;
  std::function<IT_Recogible&(PuzzleTest&, const std::string&)> item;
  bool consume;
  bool cuentaEnPuerta;
  bool iEnBef;  // IEnBef after `delay`
};

// Returns a factory that adds a P and hands it back as its base class, which is all the shared
// test needs.
template <class P>
std::function<PuntoDeColocacion&(engine::SceneObject&)> punto() {
  return [](engine::SceneObject& o) -> PuntoDeColocacion& { return o.addComponent<P>(); };
}

template <class T>
std::function<IT_Recogible&(PuzzleTest&, const std::string&)> item() {
  return [](PuzzleTest& t, const std::string& n) -> IT_Recogible& { return t.nuevo<T>(n); };
}

// Two things vary independently. Cranks, books and levers leave the hand while the other items
// stay, and only the first four spots count on the door. Crank_Item fits two spots, of which just
// one counts and fires IEnBef.
const Caso kCasos[] = {
    {"PZ_EndingBookPuzzle", punto<PZ_EndingBookPuzzle>(), item<PieceItem>(), false, true, true},
    {"PZ_Predmet", punto<PZ_Predmet>(), item<PZ_1_BotonDiamante>(), false, true, true},
    {"Puzzle_Crank", punto<Puzzle_Crank>(), item<Crank_Item>(), true, true, true},
    {"PUZZLE_BookPlacement", punto<PUZZLE_BookPlacement>(), item<MorvessaBook_Item>(), true, true, true},
    {"PUZZLE_CranlkPlacement", punto<PUZZLE_CranlkPlacement>(), item<Crank_Item>(), true, false, false},
    {"PUZZLE_LeverControlPlacement", punto<PUZZLE_LeverControlPlacement>(), item<LeverControl_Item>(), true, false,
     false},
    {"PUZZLE_ControlPanelNails", punto<PUZZLE_ControlPanelNails>(), item<PZ_1_BotonDiamante>(), false, false, true},
};

TEST_F(Puntos, EachSpotTakesItsItemOnceAndADoneSpotIgnoresTheHand) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.clase);
    cargar(1);
    // The cached door belongs to the previous row. Clearing the pointer makes puerta() build a new
    // one, whose count starts at 0.
    puerta_ = nullptr;
    PZ_PueNesk& door = puerta();
    engine::SceneObject& o = make("Punto");
    PuntoDeColocacion& p = c.punto(o);
    p.delay = 1;
    int iEn = 0, iEnBef = 0;
    p.IEn.addListener([&] { ++iEn; });
    p.IEnBef.addListener([&] { ++iEnBef; });
    step();
    EXPECT_TRUE(p.VisibleParaMano);

    // Empty-handed: the hint, nothing else.
    pulsar(p);
    EXPECT_EQ(pista(), p.observacion);
    EXPECT_FALSE(p._abierto);

    IT_Recogible& primero = c.item(*this, "Primero");
    tomar(primero);
    pulsar(p);
    EXPECT_TRUE(p._abierto);
    EXPECT_FALSE(p.VisibleParaMano) << "the hand withdrawn on the same frame";
    EXPECT_EQ(iEn, 1);
    // Both sides are booleans: the item is still in the hand exactly when the row does not consume
    // it.
    EXPECT_EQ(cartera().ElementoEnCartera() == &primero, !c.consume);
    EXPECT_EQ(primero.Suprimido(), c.consume);
    EXPECT_EQ(door.puzles_Desbloqueados, c.cuentaEnPuerta ? 1 : 0);
    // Just past the delay of 1 s, so a spot that fires IEnBef has done so once by now.
    seconds(1.1);
    EXPECT_EQ(iEnBef, c.iEnBef ? 1 : 0);

    // Used again with a second item of the class (the pick-up key reaches a done spot): the item
    // stays in the hand and nothing fires or counts again.
    if (c.consume) {
      IT_Recogible& segundo = c.item(*this, "Segundo");
      tomar(segundo);
      pulsar(p);
      EXPECT_EQ(cartera().ElementoEnCartera(), &segundo);
      EXPECT_FALSE(segundo.Suprimido());
    } else {
      pulsar(p);
    }
    // Waits out the delay once more, because a wrongly repeated IEnBef would show only after it.
    seconds(1.1);
    EXPECT_EQ(iEn, 1);
    EXPECT_EQ(iEnBef, c.iEnBef ? 1 : 0);
    EXPECT_EQ(door.puzles_Desbloqueados, c.cuentaEnPuerta ? 1 : 0);
    EXPECT_FALSE(p.VisibleParaMano);
  }
}

// A lever on a crank spot gets the same placement hint as an empty hand would call for, and the
// spot stays open for the right item.
TEST_F(Puntos, AWrongItemShowsTheHintAndStaysInTheHand) {
  Puzzle_Crank& p = make("Manivela").addComponent<Puzzle_Crank>();
  step();
  LeverControl_Item& palanca = nuevo<LeverControl_Item>("Palanca");
  tomar(palanca);
  pulsar(p);
  EXPECT_EQ(pista(), PuntoDeColocacion::kPistaColocacion);
  EXPECT_FALSE(p._abierto);
  EXPECT_EQ(cartera().ElementoEnCartera(), &palanca);
}

// Two cranks, two crank spots: a crank used on the spot already done stays in the hand, so the
// second spot can still be solved.
TEST_F(Puntos, ACrankUsedOnADoneSpotIsNotLost) {
  // Puzzle_Crank counts on the door and logs a warning when there is none, so the door is made
  // first.
  puerta();
  Puzzle_Crank& salida = make("Salida").addComponent<Puzzle_Crank>();
  PUZZLE_CranlkPlacement& bomba = make("Bomba").addComponent<PUZZLE_CranlkPlacement>();
  step();
  Crank_Item& una = nuevo<Crank_Item>("Manivela 1");
  Crank_Item& otra = nuevo<Crank_Item>("Manivela 2");
  tomar(una);
  pulsar(salida);
  tomar(otra);
  // If the done spot took this crank, `bomba` could no longer be solved, as there is no third one.
  pulsar(salida);
  ASSERT_EQ(cartera().ElementoEnCartera(), &otra);
  pulsar(bomba);
  EXPECT_TRUE(bomba._abierto);
  EXPECT_TRUE(otra.Suprimido());
}

TEST_F(Puntos, TheDoorUnlocksAtTheSecondCountAndOpensOnceToTheHand) {
  PZ_PueNesk& p = puerta();
  EXPECT_EQ(p.puzlesTotales, 2);
  EXPECT_FALSE(p.VisibleParaMano);
  // Neither action may open the door while its count is below 2.
  p.Interaccionar(Accion::Recoger, false);
  p.Interaccionar(Accion::Manejar, false);
  EXPECT_EQ(abiertas, 0) << "locked: out of reach, and refused by the key too";

  p.Nuevo_Puzle_Desbloqueado();
  step(3);
  EXPECT_FALSE(p.VisibleParaMano);
  EXPECT_EQ(despues, 0);
  p.Nuevo_Puzle_Desbloqueado();
  step();
  EXPECT_TRUE(p.VisibleParaMano);
  EXPECT_EQ(p.object().layer(), engine::Layers::nameToLayer("Interactivo"));
  step(4);
  // One firing in the step that unlocked the door plus four in the steps after it. Listeners of
  // PosleVipolneniya must therefore cope with being called repeatedly.
  EXPECT_EQ(despues, 5) << "fired on every frame from the unlock on";

  p.Interaccionar(Accion::Manejar, false);
  EXPECT_EQ(abiertas, 0) << "only the hand action opens it";
  for (int i = 0; i < 3; ++i) p.Interaccionar(Accion::Recoger, false);
  EXPECT_EQ(abiertas, 1);
  // The count goes on past the total, so three counts are recorded, while the unlock event stays
  // at one.
  p.Nuevo_Puzle_Desbloqueado();
  step();
  EXPECT_TRUE(p.VisibleParaMano) << "a third count keeps it unlocked";
  EXPECT_EQ(veces(Eventos::PuertaNeskContada), 3);
  EXPECT_EQ(veces(Eventos::PuertaNeskDesbloqueada), 1);
  EXPECT_EQ(veces(Eventos::PuertaNeskAbierta), 1);
}

TEST_F(Puntos, ASpotWithoutADoorWarnsAndStillSolvesItself) {
  // Empties the shared door reference, so the spot finds nothing to count on when it is solved.
  PZ_PueNesk::puerta_Final.reset();
  Puzzle_Crank& p = make("Manivela").addComponent<Puzzle_Crank>();
  step();
  tomar(nuevo<Crank_Item>("Manivela"));
  // Read after the setup, so that only the press can add to it.
  const std::size_t antes = engine::log::count(engine::LogLevel::Warning);
  pulsar(p);
  EXPECT_TRUE(p._abierto);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), antes + 1);
}

TEST_F(Puntos, OneToolUnscrewsEveryBoltEachCountingOnce) {
  BoltsOpenCounters& contador = make("Trampilla").addComponent<BoltsOpenCounters>();
  std::vector<PUZZLE_ControlPanelNails*> pernos;
  for (int i = 0; i < 4; ++i) {
    auto& perno = make("Perno " + std::to_string(i)).addComponent<PUZZLE_ControlPanelNails>();
    perno.bltsManager = &contador;
    // The last bolt alone has PoolBolt set, so one pass covers both settings; the four sounds
    // include it.
    perno.PoolBolt = i == 3;
    pernos.push_back(&perno);
  }
  step();
  PZ_1_BotonDiamante& herramienta = nuevo<PZ_1_BotonDiamante>("Destornillador");
  tomar(herramienta);
  for (PUZZLE_ControlPanelNails* perno : pernos) {
    pulsar(*perno);
    // The second press on a finished bolt must do nothing: four bolts pressed twice give 4 sounds,
    // not 8.
    pulsar(*perno);
  }
  EXPECT_TRUE(contador.completed) << "the fourth bolt completes the hatch";
  EXPECT_EQ(veces(Eventos::PernosCompletos), 1);
  EXPECT_EQ(cartera().ElementoEnCartera(), &herramienta);
  EXPECT_EQ(suena("descrew"), 4);
}

TEST_F(Puntos, TheLockOpensOnceForEachArming) {
  auto& cerradura = make("Cerradura").addComponent<PUZZLE_FinalLockOutsifeCutsceneJoiner>();
  int iEn = 0;
  cerradura.IEn.addListener([&] { ++iEn; });
  step();
  pulsar(cerradura);
  EXPECT_EQ(pista(), cerradura.observacion);
  EXPECT_EQ(iEn, 0);
  // Arms the lock for a single opening. The next press fires IEn and clears ReadyTOOpen, so the
  // press after that is refused like the first one.
  cerradura.ReadyEnabled();
  pulsar(cerradura);
  EXPECT_EQ(iEn, 1);
  EXPECT_FALSE(cerradura.ReadyTOOpen);
  EXPECT_FALSE(cerradura.VisibleParaMano);
  pulsar(cerradura);
  EXPECT_EQ(iEn, 1);
  EXPECT_EQ(pista(), cerradura.observacion);
}

}  // namespace
