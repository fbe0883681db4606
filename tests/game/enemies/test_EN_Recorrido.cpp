// Patrol routes and the respawn after a knock-down: never near the player, waiting while every point
// is near, the body back a second after placement; points off the mesh and bad ranges reported.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/enemies/EnemyFixture.h"

using engine::Vec3;

namespace {

class RecorridoTest : public EnemyTest {
 protected:
  void mover(const Vec3& p) {
    jugador_.capsule->setEnabled(false);
    jugadorRoot->transform().setPosition(p);
    jugador_.capsule->setEnabled(true);
  }
  // Knocks the enemy down the way a knock-down does, and asks for the respawn.
  void derribar(Enemy& e) {
    e.body->setActive(false);
    e.brain->DesactivarAgente();
    e.agent->setEnabled(false);
    e.ruta->findPoint = true;
  }
};

TEST_F(RecorridoTest, ARespawnIsNeverNearThePlayerEvenOnAPoint) {
  room();
  jugadorEn({8, 0, 8});
  // The player stands right on the first point; d1 below and above 0.2.
  for (const float d1 : {0.0f, 0.5f}) {
    SCOPED_TRACE(d1);
    Enemy e = enemigo({0, 0, 0}, {{8, 0, 8}, {-8, 0, -8}}, {0, 0, -10}, [d1](Enemy& en) {
      for (auto* p : en.puntos) p->getComponent<IKnowYouNerby>()->d1 = d1;
    });
    jugadorRoot->Escondido = true;
    step();
    for (int i = 0; i < 20; ++i) {
      derribar(e);
      ASSERT_TRUE(until([&] { return !e.ruta->findPoint; }, 1));
      EXPECT_LT(glm::distance(e.position(), Vec3(-8, 0, -8)), 0.2f);
    }
    world().destroy(*e.root);
    world().destroy(e.ruta->object());
    step();
  }
}

TEST_F(RecorridoTest, TheEnemyWaitsHiddenWhileEveryPointIsNearAndReturnsASecondAfterPlacement) {
  room();
  jugadorEn({0, 0, 1});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 6}, {{2, 0, 0}, {-2, 0, 0}});
  step();
  e.brain->Ruido({5, 0, 8}, EN_Enemigo::EventoEspecial::Nulo);
  ASSERT_EQ(e.brain->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
  derribar(e);
  seconds(2);
  EXPECT_TRUE(e.ruta->findPoint);
  EXPECT_FALSE(e.body->activeSelf());
  mover({0, kDePie, 14});
  ASSERT_TRUE(until([&] { return !e.ruta->findPoint; }, 1));
  EXPECT_FALSE(e.brain->_neutralizado);
  EXPECT_TRUE(e.agent->enabled());
  seconds(0.98);
  EXPECT_FALSE(e.body->activeSelf());
  seconds(0.05);
  EXPECT_TRUE(e.body->activeSelf());
  EXPECT_EQ(e.brain->estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  EXPECT_TRUE(e.brain->estadoPatrulla.running());
}

TEST_F(RecorridoTest, PointsOffTheMeshAndBadRangesAreReported) {
  room();
  jugadorEn({0, 0, -14});
  Enemy e = enemigo({0, 0, 0}, {{8, 0, 8}, {40, 0, 0}}, {0, 0, 50},
                    [](Enemy& en) { en.puntos[0]->getComponent<IKnowYouNerby>()->d1 = 9; });
  step();
  const auto fuera = e.ruta->ComprobarPuntos();
  EXPECT_EQ(fuera, (std::vector<std::string>{"Punto1", "Reaparicion"}));
  bool nombrado = false, rango = false;
  for (const auto& l : engine::log::lines()) {
    nombrado |= l.text.find("\"Punto1\" is off the navigation mesh") != std::string::npos;
    rango |= l.text.find("IKnowYouNerby needs d2 above 0 and d1 not above d2") != std::string::npos;
  }
  EXPECT_TRUE(nombrado);
  EXPECT_TRUE(rango);
  // A point with a bad range counts as near, so no enemy is put there.
  EXPECT_TRUE(e.puntos[0]->getComponent<IKnowYouNerby>()->nerby);
}

TEST_F(RecorridoTest, TheFarthestPoint) {
  room();
  jugadorEn({0, 0, -14});
  Enemy e = enemigo({0, 0, 0}, {{1, 0, 0}, {5, 0, 0}, {-5, 0, 0}});
  EXPECT_EQ(e.ruta->ObtenerPuntoMasLejano({0, 0, 0}), Vec3(5, 0, 0));  // the first of equals
  EXPECT_EQ(e.ruta->ObtenerPuntoMasLejano({1, 0, 0}), Vec3(-5, 0, 0));
}

}  // namespace
