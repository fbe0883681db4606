// The sight sensor: the view cone, walls, the flags kept outside the cone, the ways a player is not
// seen, and the reasons for ignoring him held apart.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Eventos.h"
#include "tests/game/enemies/EnemyFixture.h"

using engine::Vec3;

namespace {

class VisionTest : public EnemyTest {
 protected:
  // The player at `distance` from the enemy at the origin, `degrees` off its facing (+z).
  void colocar(float degrees, float distance) {
    const float a = degrees * engine::math::kDegToRad;
    jugador_.capsule->setEnabled(false);
    jugadorRoot->transform().setPosition({distance * std::sin(a), kDePie, distance * std::cos(a)});
    jugador_.capsule->setEnabled(true);
  }
  // An enemy that only looks: its brain does not run.
  Enemy vigia() {
    return enemigo({0, 0, 0}, {{8, 0, 8}}, {0, 0, -10}, [](Enemy& e) { e.brain->setEnabled(false); });
  }
};

TEST_F(VisionTest, ViewCone) {
  room();
  jugadorEn({0, 0, 5});
  Enemy e = vigia();
  step();
  struct Caso {
    float grados;
    bool dentro;
  };
  for (const Caso c : {Caso{0, true}, Caso{100, true}, Caso{-120, true}, Caso{121, false}, Caso{180, false}}) {
    SCOPED_TRACE(c.grados);
    colocar(c.grados, 5);
    EXPECT_EQ(e.vision->EnRangoDeVision(), c.dentro);
  }
}

TEST_F(VisionTest, AFarPlayerIsSeenAndAWallLosesHimOnce) {
  room([&] { wall("Muro", {0, 1.5f, 6}, {4, 3, 0.3f}); });
  jugadorEn({0, 0, 13});  // behind the wall
  Enemy e = vigia();
  step(2);
  EXPECT_FALSE(e.vision->JugadorEnVista());
  EXPECT_FALSE(e.vision->JugadorPerdido());  // never seen, so never lost
  colocar(-40, 13.5f);                       // 13.5 m away across the open floor
  step(2);
  EXPECT_TRUE(e.vision->JugadorEnVista());
  EXPECT_FALSE(e.vision->_perdidoDeVista);
  colocar(0, 13);
  step();
  EXPECT_FALSE(e.vision->JugadorEnVista());
  EXPECT_TRUE(e.vision->JugadorPerdido());
  e.vision->ObjetivoAlcanzado();
  step(10);
  EXPECT_FALSE(e.vision->JugadorPerdido());  // raised once per loss
  EXPECT_EQ(count(Eventos::JugadorVisto), 1);
  EXPECT_EQ(count(Eventos::JugadorPerdido), 1);
}

TEST_F(VisionTest, ASeenPlayerBehindTheEnemyStaysSeen) {
  room();
  jugadorEn({0, 0, 5});
  Enemy e = vigia();
  step(2);
  ASSERT_TRUE(e.vision->JugadorEnVista());
  colocar(180, 5);
  step(5);
  EXPECT_TRUE(e.vision->JugadorEnVista());
  EXPECT_FALSE(e.vision->JugadorPerdido());
}

TEST_F(VisionTest, HiddenIgnoredOrUnseeableCountsAsLost) {
  room();
  jugadorEn({0, 0, 5});
  struct Caso {
    const char* nombre;
    std::function<void(Enemy&)> ocultar;
  };
  const Caso casos[] = {
      {"hidden", [&](Enemy&) { jugadorRoot->Escondido = true; }},
      {"ignored by the scene", [](Enemy& e) { e.vision->Invis(true); }},
      {"ignored for a catch", [](Enemy& e) { e.vision->Ignorar(EN_Vision::MotivoIgnorar::Captura, true); }},
      {"unseeable", [](Enemy& e) { e.vision->_perderDeVista = true; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    jugadorRoot->Escondido = false;
    Enemy e = vigia();
    step(2);
    ASSERT_TRUE(e.vision->JugadorEnVista());
    c.ocultar(e);
    step();
    EXPECT_FALSE(e.vision->JugadorEnVista());
    EXPECT_TRUE(e.vision->JugadorPerdido());
    EXPECT_TRUE(e.vision->_perdidoDeVista);
    world().destroy(*e.root);
    step();
  }
}

TEST_F(VisionTest, EachReasonToIgnoreThePlayerIsReleasedOnlyByItsWriter) {
  room();
  jugadorEn({0, 0, 5});
  Enemy e = vigia();
  using M = EN_Vision::MotivoIgnorar;
  e.vision->Ignorar(M::Dificultad, true);
  e.vision->Ignorar(M::Captura, true);
  e.vision->Ignorar(M::Captura, false);  // a catch ends
  e.vision->Invis(false);                // a scene event
  e.vision->Ignorar(M::Derribo, false);  // a knock-down recovery that never took it
  step(2);
  EXPECT_TRUE(e.vision->IgnorandoJugador());
  EXPECT_FALSE(e.vision->JugadorEnVista());
  e.vision->Ignorar(M::Dificultad, false);
  step(2);
  EXPECT_TRUE(e.vision->JugadorEnVista());
}

}  // namespace
