// The test weapon: held, the shot button fires every shootRate seconds until the magazine is empty and
// then logs the empty click at the same rate; a reload refills after reloadTime, and does nothing with
// a full magazine.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/player/FP_Button.h"
#include "game/player/FP_Input.h"
#include "game/puzzles/WeaponExample.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives the weapon through its whole input path: pointer events on the two buttons, FP_Input,
// then WeaponExample, whose work is read from the log, its counters and the label. Holding the
// shot button empties the magazine, and a tap on the other button refills it.
class WeaponExampleTest : public EngineTest {
 protected:
  WeaponExampleTest() {
    engine::SceneObject& o = make("Arma");
    disparo = &make("Disparo", &o).addComponent<FP_Button>();
    recarga = &make("Recarga", &o).addComponent<FP_Button>();
    entrada = &o.addComponent<FP_Input>();
    entrada->mobileInputs.shotButton = disparo;
    entrada->mobileInputs.reloadButton = recarga;
    arma = &o.addComponent<WeaponExample>();
    arma->playerInput = entrada;
    arma->rotulo = &make("Rotulo").addComponent<engine::Text>();
    step();
  }
  // Counts exact matches in the whole log so far, so a rate over a stretch of time needs the
  // difference of two calls.
  static int lineas(const std::string& texto) {
    int n = 0;
    for (const auto& l : engine::log::lines()) n += l.text == texto;
    return n;
  }
  // A press lasts until the matching call with false.
  void tocar(FP_Button* b, bool abajo) {
    engine::PointerEventData e;
    abajo ? b->onPointerDown(e) : b->onPointerUp(e);
  }

  FP_Button* disparo = nullptr;
  FP_Button* recarga = nullptr;
  FP_Input* entrada = nullptr;
  WeaponExample* arma = nullptr;
};

TEST_F(WeaponExampleTest, HeldItFiresAtItsRateThenClicksEmpty) {
  EXPECT_EQ(arma->municionMaxima, 15);
  tocar(disparo, true);
  step(60);
  const int primerSegundo = lineas(WeaponExample::kTextoDisparo);
  EXPECT_GE(primerSegundo, 6);
  EXPECT_LE(primerSegundo, 7);
  // At six or seven shots a second, 15 rounds last less than the three seconds stepped in all.
  step(120);
  EXPECT_EQ(lineas(WeaponExample::kTextoDisparo), 15);
  EXPECT_EQ(arma->ammoCount, 0);
  const int vacios = lineas(WeaponExample::kTextoVacio);
  step(60);
  EXPECT_GE(lineas(WeaponExample::kTextoVacio) - vacios, 6);
  EXPECT_LE(lineas(WeaponExample::kTextoVacio) - vacios, 7);
  EXPECT_EQ(arma->rotulo->text, WeaponExample::kRotulo + "0");
  tocar(disparo, false);

  tocar(recarga, true);
  step();
  tocar(recarga, false);
  step(2);
  EXPECT_TRUE(arma->recargando);
  // The reload is bracketed: still empty after these 50 frames, full after 20 more.
  step(50);
  EXPECT_EQ(arma->ammoCount, 0) << "not before reloadTime";
  step(20);
  EXPECT_EQ(arma->ammoCount, 15);
  EXPECT_FALSE(arma->recargando);
  EXPECT_EQ(lineas(WeaponExample::kTextoRecargado), 1);
  // Full: the reload button does nothing.
  tocar(recarga, true);
  // The count of reload lines must stay at the one from the first reload.
  step();
  tocar(recarga, false);
  step(2);
  EXPECT_FALSE(arma->recargando);
  EXPECT_EQ(lineas(WeaponExample::kTextoRecargando), 1);
}

}  // namespace
