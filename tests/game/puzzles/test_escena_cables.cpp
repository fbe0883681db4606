// The wire board and the bolt hatch as a later level places them: their templates in a small room
// with the player, wired by the templates alone.
#include <gtest/gtest.h>

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/BoltsOpenCounters.h"
#include "game/puzzles/Wire_Item.h"
#include "game/puzzles/WiresPuzzle.h"
#include "tests/support/EngineFixture.h"

namespace {

// Plays the board and the hatch in a room loaded from a scene file, so the links between pieces
// come from scene data and not from test code. The journal is cleared before the load, which keeps
// event counts to this room. usar sends a press and its release and then runs a frame, and it
// serves both to take a wire and to offer it to the board.
class EscenaCables : public EngineTest {
 protected:
  EscenaCables() {
    engine::Journal::clear();
    world().loadSceneNow("tests/puzzles/Cables.json");
    step();
  }
  void usar(IT_Interactivo& i) {
    i.Interaccionar(Accion::Recoger, false);
    i.Interaccionar(Accion::Recoger, true);
    step();
  }
};

TEST_F(EscenaCables, FourWiresCompleteTheBoardAndTheFifthStaysInHand) {
  // The log is read right after the load, so an error raised while the room was set up fails the
  // test.
  for (const engine::LogLine& l : engine::log::lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
  auto& tablero = *world().findObjectOfType<WiresPuzzle>();
  int completo = 0;
  tablero.IEn.addListener([&] { ++completo; });
  const auto cables = world().findObjectsOfType<Wire_Item>();
  // This stops the test on a wrong count, because the code below indexes up to cables[4].
  ASSERT_EQ(cables.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    usar(*cables[static_cast<std::size_t>(i)]);
    usar(tablero);
  }
  step();
  EXPECT_EQ(completo, 1);
  EXPECT_TRUE(tablero.Abierto());
  for (auto* w : {&tablero.wire1, &tablero.wire2, &tablero.wire3, &tablero.wire4}) EXPECT_TRUE((*w)->activeSelf());
  usar(*cables[4]);
  usar(tablero);
  EXPECT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), cables[4]);
  int conectados = 0;
  // Each match adds 1. A total of 4 after five attempts shows that the refused wire was not
  // logged.
  for (const auto& e : engine::Journal::entries()) conectados += e.event == Eventos::CableConectado;
  EXPECT_EQ(conectados, 4);
}

TEST_F(EscenaCables, FourBoltsLetTheHatchSlideOpen) {
  auto& escotilla = *world().findObjectOfType<BoltsOpenCounters>();
  // The closed position is copied before the slide. The last check needs it to prove that the
  // hatch travelled more than one unit and did not simply start at point2.
  const engine::Vec3 cerrada = escotilla.luk->transform().position();
  escotilla.boltsAmount = 4;  // as the four bolt spots leave it
  step(2);
  ASSERT_TRUE(escotilla.completed);
  usar(escotilla);
  step(120);
  EXPECT_NEAR(glm::distance(escotilla.luk->transform().position(), escotilla.point2->transform().position()), 0, 0.05f);
  EXPECT_GT(glm::distance(escotilla.luk->transform().position(), cerrada), 1);
}

}  // namespace
