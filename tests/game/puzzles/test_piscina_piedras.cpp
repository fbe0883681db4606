// Pool stones and the pool cover on the puzzle fixture, with the stones straight ahead of the player
// or behind him: the fill timing, the pushes, the count on the cover (once), looking away, several
// stones sharing one on-screen circle, the defaults, the cover's lock and its two steps, the pull.
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/BasseinPokrivaloPuzzle.h"
#include "game/puzzles/StonesPuzzle.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

class Piedras : public PuzzleTest {
 protected:
  Piedras() {
    circulo = &make("Circulo").addComponent<engine::Image>();
    circulo->fillAmount = 0;
    engine::SceneObject& c = make("Cubierta");
    c.transform().setPosition({0, 1.8f, -1.2f});
    c.addComponent<engine::BoxCollider>().size = Vec3(0.6f);
    cubierta = &c.addComponent<BasseinPokrivaloPuzzle>();
    cubierta->Nombre = "Cubierta";
    cubierta->Info = "Faltan piedras.";
    cubierta->circle = circulo;
    cubierta->Player = &objeto("Jugador");
    cubierta->player = objeto("Jugador").getComponent<engine::CharacterController>();
    step();
  }
  // A stone at `en` named `nombre`, pushed toward two points beside it.
  StonesPuzzle& piedra(const std::string& nombre, Vec3 en, engine::Image* suCirculo) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = Vec3(0.5f);
    engine::SceneObject& p1 = make(nombre + " p1");
    p1.transform().setPosition(en + Vec3(0.15f, 0, 0));
    engine::SceneObject& p2 = make(nombre + " p2");
    p2.transform().setPosition(en + Vec3(0.15f, -0.3f, 0));
    StonesPuzzle& s = o.addComponent<StonesPuzzle>();
    s.Nombre = s.ctivateNombre = nombre;
    s.point1 = &p1;
    s.point2 = &p2;
    s.circle = suCirculo;
    s.basseinPokr = cubierta;
    s.completed.addListener([this] { ++completados; });
    step();
    return s;
  }
  // Turns the player to face +Z (0) or -Z (180).
  void mirarHacia(float yaw) {
    objeto("Jugador").transform().setEulerAngles({0, yaw, 0});
    // The view ray looks again in the frame, after that frame's physics steps, and a frame need not
    // hold a physics step: a tenth of a second holds several.
    seconds(0.1);
  }
  engine::Image* circulo = nullptr;
  BasseinPokrivaloPuzzle* cubierta = nullptr;
  int completados = 0;
};

TEST_F(Piedras, AStoneFillsPushesTwiceAndCountsOnceOnTheCover) {
  StonesPuzzle& s = piedra("Piedra 1", {0, 1.8f, 1.2f}, circulo);
  const Vec3 inicio = s.transform().position();
  pulsar(s);
  EXPECT_TRUE(s.ready);
  seconds(0.45);
  EXPECT_TRUE(s.ZeroPush) << "no push before half full";
  EXPECT_EQ(s.transform().position(), inicio);
  EXPECT_NEAR(circulo->fillAmount, s.Relleno(), 1e-6);
  seconds(0.1);
  EXPECT_FALSE(s.ZeroPush);
  EXPECT_GT(s.transform().position().x, inicio.x) << "sliding toward point1";
  EXPECT_EQ(suena("Push1"), 1);
  seconds(0.5);
  EXPECT_TRUE(s.secondPush);
  EXPECT_FALSE(s.crcleReady2);
  EXPECT_EQ(circulo->fillAmount, 0) << "the circle empties when full";
  EXPECT_EQ(cubierta->StonesAmount, 1);
  EXPECT_EQ(suena("Push2"), 1);
  seconds(2.2);
  EXPECT_FALSE(s.secondPush);
  EXPECT_FALSE(s.ready);
  EXPECT_GT(completados, 90) << "completed fires on every physics step of the second push";
  EXPECT_LT(completados, 110);
  EXPECT_EQ(cubierta->StonesAmount, 1) << "counted once";
  EXPECT_EQ(veces(Eventos::PiedraColocada), 1);
  EXPECT_LT(glm::distance(s.transform().position(), inicio + Vec3(0.15f, -0.3f, 0)), 0.01f);

  pulsar(s);
  seconds(1.5);
  EXPECT_EQ(s.Relleno(), 0) << "a full stone never fills again";
  EXPECT_EQ(cubierta->StonesAmount, 1);
}

TEST_F(Piedras, LookingAwayEmptiesTheFillAndDropsThePress) {
  StonesPuzzle& s = piedra("Piedra 1", {0, 1.8f, 1.2f}, circulo);
  pulsar(s);
  seconds(0.3);
  ASSERT_GT(s.Relleno(), 0.2f);
  mirarHacia(180);
  EXPECT_EQ(s.Relleno(), 0);
  EXPECT_FALSE(s.ready);
  EXPECT_EQ(circulo->fillAmount, 0);
  mirarHacia(0);
  seconds(0.5);
  EXPECT_EQ(s.Relleno(), 0) << "looking back does not restart it without a press";
}

// Four stones and the cover share one circle: the stones not being looked at leave it alone, so the
// pressed one completes.
TEST_F(Piedras, StonesSharingOneCircleStillComplete) {
  StonesPuzzle& delante = piedra("Piedra 1", {0, 1.8f, 1.2f}, circulo);
  for (int i = 2; i <= 4; ++i)
    piedra("Piedra " + std::to_string(i), {-3.0f * static_cast<float>(i), 1.8f, -3}, circulo);
  pulsar(delante);
  float pico = 0;
  for (int i = 0; i < 70; ++i) {
    step();
    pico = std::max(pico, circulo->fillAmount);
  }
  EXPECT_GT(pico, 0.9f);
  EXPECT_TRUE(delante.secondPush || !delante.crcleReady2);
  EXPECT_EQ(cubierta->StonesAmount, 1);
}

TEST_F(Piedras, AStoneLeftAtItsDefaultsWaitsForThePlayer) {
  StonesPuzzle& s = piedra("Piedra 1", {0, 1.8f, 1.2f}, circulo);
  const Vec3 inicio = s.transform().position();
  seconds(1);
  EXPECT_EQ(completados, 0);
  EXPECT_EQ(cubierta->StonesAmount, 0);
  EXPECT_EQ(s.transform().position(), inicio);
}

TEST_F(Piedras, TheCoverOpensOnlyAfterFourStonesInTwoSteps) {
  int reveladas = 0;
  cubierta->completed.addListener([&] { ++reveladas; });
  mirarHacia(180);
  pulsar(*cubierta);
  EXPECT_EQ(pista(), "Faltan piedras.");
  EXPECT_FALSE(cubierta->ready);
  cubierta->StonesAmount = 4;
  step();
  EXPECT_TRUE(cubierta->endedStones) << "unlocked on the next frame";
  pulsar(*cubierta);
  EXPECT_TRUE(cubierta->ready);
  seconds(0.6);
  EXPECT_FALSE(cubierta->ZeroPush);
  EXPECT_EQ(suena("OilclothOpen1"), 1);
  seconds(0.5);
  EXPECT_TRUE(cubierta->secondPush);
  EXPECT_EQ(suena("OilclothOpen2"), 1);
  EXPECT_GT(reveladas, 0);
  EXPECT_EQ(veces(Eventos::CubiertaAbierta), 1);
}

TEST_F(Piedras, ThePullMovesThePlayerAFifthOfTheWayPerStepWithTheControllerOff) {
  engine::SceneObject& destino = make("Destino");
  destino.transform().setPosition({2, 1.08f, 0});
  cubierta->point1 = &destino;
  auto* cc = objeto("Jugador").getComponent<engine::CharacterController>();
  cubierta->playerTeleport();
  step(2);
  EXPECT_FALSE(cc->enabled());
  EXPECT_TRUE(cubierta->lerpTp);
  seconds(0.25);
  EXPECT_FALSE(cubierta->lerpTp);
  EXPECT_TRUE(cc->enabled());
  const float x = objeto("Jugador").transform().position().x;
  EXPECT_GT(x, 1.5f);
  EXPECT_LT(x, 2.0f) << "the pull stops short of the pose";
}

}  // namespace
