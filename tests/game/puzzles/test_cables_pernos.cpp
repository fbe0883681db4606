// The wire board, the bolt counter with its hatch, and the climbing spot.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/Eventos.h"
#include "game/puzzles/BoltsOpenCounters.h"
#include "game/puzzles/ClibbPuzzle.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Wire_Item.h"
#include "game/puzzles/WiresPuzzle.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Drives the wire board and the bolt counter through uses and physics steps, then checks their
// counts, events and hints. Each fixture wires its pieces in the constructor and ends with a step,
// so a test starts from pieces that have already run a frame. Wires travel by hand: tomar takes
// one and usar offers it to the board. Bolts skip that path, since the tests write boltsAmount
// themselves and let a physics step judge it.
class Cables : public PuzzleTest {
 protected:
  Cables() {
    tablero = &interactivo<WiresPuzzle>("Tablero", {0, 1, 3});
    // Pointers to the four members let the loop fill them by index. Their objects start inactive,
    // because visibles counts the active ones as wires shown.
    engine::Ref<engine::SceneObject>* huecos[4] = {&tablero->wire1, &tablero->wire2, &tablero->wire3, &tablero->wire4};
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& w = make("Cable" + std::to_string(i + 1), &tablero->object());
      w.setActive(false);
      *huecos[i] = &w;
    }
    tablero->observacion2 = "Hay corriente.";
    tablero->IEn.addListener([this] { ++completos; });
    // Five wires for four places: cables[4] is the spare that a full board has to refuse.
    for (int i = 0; i < 5; ++i) cables.push_back(&llevable<Wire_Item>("Wire" + std::to_string(i), {-2.f + i, 0.1f, 1}));
    step();
  }
  int visibles() const {
    int n = 0;
    for (auto* w : {&tablero->wire1, &tablero->wire2, &tablero->wire3, &tablero->wire4}) n += (*w)->activeSelf();
    return n;
  }
  WiresPuzzle* tablero = nullptr;
  std::vector<Wire_Item*> cables;
  int completos = 0;
};

TEST_F(Cables, FourWiresShowOneByOneAndTheFourthCompletesOnce) {
  usar(*tablero);
  EXPECT_EQ(pista(), PZ_Textos::FaltaAlgo);
  for (int i = 0; i < 4; ++i) {
    tomar(*cables[i]);
    usar(*tablero);
    step();
    EXPECT_TRUE(cables[i]->Suprimido());
    EXPECT_EQ(visibles(), i + 1);
    // Uses one to three leave the event at 0. Only i == 3 raises it to 1.
    EXPECT_EQ(completos, i == 3 ? 1 : 0);
    EXPECT_EQ(tablero->VisibleParaMano, i < 3);
  }
  EXPECT_TRUE(tablero->Abierto());
  EXPECT_EQ(pista(), "Hay corriente.");
  // The count is back at 0 after completion, so Abierto tells a finished board and wiresAmount
  // does not.
  EXPECT_EQ(tablero->wiresAmount, 0);
}

TEST_F(Cables, ACompleteBoardTakesNoMoreWires) {
  for (int i = 0; i < 4; ++i) {
    tomar(*cables[i]);
    usar(*tablero);
  }
  step();
  tomar(*cables[4]);
  usar(*tablero);
  step();
  EXPECT_FALSE(cables[4]->Suprimido());
  EXPECT_EQ(cartera().ElementoEnCartera(), cables[4]);
  EXPECT_EQ(completos, 1);
}

class Pernos : public PuzzleTest {
 protected:
  Pernos() {
    contador = &interactivo<BoltsOpenCounters>("Escotilla", {0, 1, 3});
    tapa = &make("Tapa");
    tapa->transform().setPosition({0, 0, 0});
    p1 = &make("Punto1");
    p1->transform().setPosition({0, 1, 0});
    p2 = &make("Punto2");
    p2->transform().setPosition({2, 1, 0});
    // From the origin, point1 lies straight up and point2 two units sideways from it. The slide's
    // first leg therefore shows in y alone and its second in x alone.
    contador->luk = tapa;
    contador->point1 = p1;
    contador->point2 = p2;
    contador->ParaMano = true;
    contador->Completed.addListener([this] { ++completados; });
    step();
  }
  // Frames of one physics step each.
  void fisica(int pasos) { step(pasos, engine::Time::fixedDeltaTime()); }
  BoltsOpenCounters* contador = nullptr;
  engine::SceneObject *tapa = nullptr, *p1 = nullptr, *p2 = nullptr;
  int completados = 0;
};

TEST_F(Pernos, TheFourthBoltCompletesOnTheNextPhysicsStepAndTheCountStartsAgain) {
  const struct {
    int pernos;
    int completados;
  } casos[] = {{3, 0}, {4, 1}, {5, 1}};
  for (const auto& c : casos) {
    completados = 0;
    // The cases share one counter, and the one with 4 bolts leaves completed set, so it is cleared
    // by hand. With 5 bolts the count also returns to 0: the extra bolt is not carried over.
    contador->completed = false;
    contador->boltsAmount = c.pernos;
    fisica(1);
    EXPECT_EQ(completados, c.completados) << c.pernos;
    EXPECT_EQ(contador->boltsAmount, c.pernos >= 4 ? 0 : c.pernos);
    EXPECT_EQ(contador->completed, c.pernos >= 4);
  }
}

TEST_F(Pernos, TheVariantWithoutHatchFiresTwiceAndCountsAfresh) {
  contador->NoluksSwimming = true;
  contador->boltsAmount = 4;
  fisica(1);
  EXPECT_EQ(completados, 2);
  EXPECT_FALSE(contador->completed);
  EXPECT_FALSE(contador->NoluksSwimming);
}

TEST_F(Pernos, AUseOfTheCompletedHatchSlidesItTowardBothPointsInTurn) {
  usar(*contador);
  EXPECT_EQ(pista(), PZ_Textos::FaltaAlgo);
  contador->luksSwimming = true;
  contador->boltsAmount = 4;
  fisica(1);
  usar(*contador);
  // The hatch is already above 0.9 in y while x is still below 0.01, which shows that it heads for
  // point1 before it turns to point2.
  seconds(0.45);
  EXPECT_GT(tapa->transform().position().y, 0.9f);
  EXPECT_LT(tapa->transform().position().x, 0.01f);
  seconds(1.2);
  EXPECT_NEAR(tapa->transform().position().x, 2, 0.05f);
  EXPECT_FALSE(contador->Action1 || contador->Action2);
}

TEST_F(Pernos, ParamanoOffersTheHandWhateverItsArgument) {
  contador->ParaMano = false;
  contador->Paramano(false);
  fisica(1);
  EXPECT_TRUE(contador->VisibleParaMano);
}

TEST_F(Pernos, AHatchWithoutItsPointsWarnsAndStops) {
  contador->point1.reset();
  // Action1 is raised with no point1 to move to. The flag must drop, or the slide would stay
  // pending on every later step.
  contador->Action1 = true;
  fisica(2);
  EXPECT_FALSE(contador->Action1);
}

TEST_F(PuzzleTest, TheClimbingSpotHintsUntilUnlockedThenFiresAtEveryUse) {
  auto& subida = interactivo<ClibbPuzzle>("Subida", {0, 1, 3});
  subida.observacion = "Demasiado alto.";
  int veces = 0;
  subida.IEn.addListener([&] { ++veces; });
  step();
  usar(subida);
  EXPECT_EQ(pista(), "Demasiado alto.");
  subida.OpenClimb();
  usar(subida);
  usar(subida);
  // Three uses but two events: the one before OpenClimb gave only the hint.
  EXPECT_EQ(veces, 2);
}

}  // namespace
