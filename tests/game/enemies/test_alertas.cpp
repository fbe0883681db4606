// The doll, the alert zones, the trap spawners and the demo pursuer.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/enemies/EnemyDemo.h"
#include "game/enemies/MC_Muñeco.h"
#include "game/enemies/SpawnBearTrap.h"
#include "game/enemies/TrigEvenFORENEMY.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using Estado = EN_Enemigo::EstadoEnemigo;

// The doll tests deliver entries by calling onTriggerEnter themselves, so that thousands fit
// between two frames; the zone test needs bodies that really move through the collider.
class AlertasTest : public EnemyTest {
 protected:
  MC_Muñeco& muneco(EN_Enemigo* e) {
    engine::SceneObject& o = make("Muneco");
    o.addComponent<engine::SphereCollider>().isTrigger = true;
    auto& m = o.addComponent<MC_Muñeco>();
    m.enemigo = e;
    return m;
  }
  // Entries of the player's collider within one frame until the doll reacts. A reaction stops the
  // alert under way, so stopping it first changes nothing but tells the new one apart.
  void reaccion(MC_Muñeco& m, engine::Vec3 donde) {
    jugador_.root->transform().setPosition(donde);
    m.stopRoutine(m.rutinaAlerta);
    // The loop ends once running() is true, so it has to start from an empty handle. At about 26
    // in 100 an entry it takes some four entries on average.
    m.rutinaAlerta = {};
    while (!m.rutinaAlerta.running()) m.onTriggerEnter(*jugador_.capsule);
  }
};

TEST_F(AlertasTest, TheDollReactsToThePlayerAboutTwentySixTimesInAHundredAndToNothingElse) {
  jugadorEn({0, 0, 0});
  // No enemy is needed: after the single step below no frame runs, so an alert's delay of about 45
  // frames never passes.
  MC_Muñeco& m = muneco(nullptr);
  engine::SceneObject& otro = make("Caja");
  auto& caja = otro.addComponent<engine::BoxCollider>();
  step();
  // At the player's chance, 200 entries without a reaction would be practically impossible (0.74
  // to the 200th), so silence here means the box is ignored.
  for (int i = 0; i < 200; ++i) m.onTriggerEnter(caja);
  EXPECT_FALSE(m.rutinaAlerta.running());
  const int n = 4000;
  int reacciones = 0;
  for (int i = 0; i < n; ++i) {
    // Cleared on every round, or an alert still running from an earlier entry would be counted
    // again.
    m.stopRoutine(m.rutinaAlerta);
    m.rutinaAlerta = {};
    m.onTriggerEnter(*jugador_.capsule);
    reacciones += m.rutinaAlerta.running();
  }
  // 26 in 100: mean 1040, standard deviation 27.7; four deviations either side.
  EXPECT_GT(reacciones, 1040 - 111);
  EXPECT_LT(reacciones, 1040 + 111);
}

TEST_F(AlertasTest, TwoReactionsHalfASecondApartGiveOneNoiseAtTheSecondPlace) {
  room();
  jugadorEn({0, 0, -10});
  // Hidden, he does not draw the enemy himself, so the chase below comes from the doll's noise.
  jugadorRoot->Esconder(MotivoEscondido::Escena);
  Enemy e = enemigo({8, 0, 8});
  MC_Muñeco& m = muneco(e.brain);
  step(2);
  reaccion(m, {-5, kDePie, 0});
  step(30);
  reaccion(m, {5, kDePie, 0});
  // The first alert would have been due 15 frames into these 44. The second comes about 45 frames
  // after its own reaction: not yet here, but within the two frames that follow.
  step(44);
  EXPECT_EQ(count(Eventos::AlertaMuneco), 0);
  EXPECT_NE(e.brain->estadoActual, Estado::Persecucion);
  step(2);
  EXPECT_EQ(count(Eventos::AlertaMuneco), 1);
  ASSERT_EQ(e.brain->estadoActual, Estado::Persecucion);
  EXPECT_LT(glm::distance(*e.brain->ObjetivoNoConstante, engine::Vec3(5, 0, 0)), 0.3f);
  step(120);
  EXPECT_EQ(count(Eventos::AlertaMuneco), 1);
}

TEST_F(AlertasTest, AnAlertZoneFiresForTheFirstEnemyAndItsSpawnerDropsTrapsByItsChance) {
  room();
  jugadorEn({0, 0, -12});
  jugadorRoot->Esconder(MotivoEscondido::Escena);
  Enemy e = enemigo({0, 0, 0});
  engine::SceneObject& lugar = make("Lugar");
  lugar.transform().setPosition({3, 0, 3});
  auto& gen = make("Generador").addComponent<SpawnBearTrap>();
  gen.capcan = engine::Assets::load<engine::Template>("tests/enemies/Trampa");
  ASSERT_TRUE(gen.capcan);
  gen.spawnCapcan = &lugar;
  engine::SceneObject& zona = make("Zona");
  zona.transform().setPosition({0, 0, 5});
  auto& box = zona.addComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {4, 2, 1};
  // Raised by half its height, the box stands on the floor. With the zone at z 5 it covers x -2 to
  // 2 and z 4.5 to 5.5, across the enemy's way.
  box.center = {0, 1, 0};
  int disparos = 0;
  zona.addComponent<TrigEvenFORENEMY>().eventColli.addListener([&] {
    ++disparos;
    gen.spawnCapCan();
  });
  auto trampas = [&] {
    int n = 0;
    for (const auto& o : world().roots()) n += o->name() == "Trampa";
    return n;
  };
  // The player walking through does not fire it.
  jugador_.root->transform().setPosition({0, kDePie, 5});
  step(10);
  EXPECT_EQ(disparos, 0);

  float lado = 9;
  for (const float chance : {0.0f, 1.0f}) {
    SCOPED_TRACE(chance);
    // At 0 and 1 the outcome is certain, so no seed is needed.
    gen._percentSpawn = chance;
    const int antes = trampas();
    e.brain->Ruido({0, 0, lado}, EN_Enemigo::EventoEspecial::Nulo);  // through the zone
    ASSERT_TRUE(until([&] { return disparos > 0; }, 10));
    disparos = 0;
    for (int i = 0; i < 9; ++i) gen.spawnCapCan();  // ten calls in all
    // 29 frames are 0.483 s, just short of the half second.
    step(29);
    EXPECT_EQ(trampas(), antes) << "none before half a second";
    step(60 * 4);
    EXPECT_EQ(trampas() - antes, chance > 0 ? 10 : 0);
    lado = 1;  // back across it
  }
  EXPECT_EQ(gen.spawnCapcanV, engine::Vec3(3, 0, 3));
}

TEST_F(AlertasTest, TheDemoPursuerGoesOnlyForAPlayerWithinItsDistance) {
  room();
  jugadorEn({0, 0, 0});
  engine::SceneObject& o = make("Demo");
  o.transform().setPosition({0, 0, 6});
  auto& agente = o.addComponent<engine::NavAgent>();
  agente.speed = 2;
  auto& demo = o.addComponent<EnemyDemo>();
  demo.player = jugador_.root;
  step(60);
  EXPECT_FALSE(agente.hasPath()) << "6 m is beyond 4";
  demo.MobDistanceRun = 8;
  // At speed 2 the 4.5 m needed take 2.25 s, which leaves 0.75 s for finding the path and getting
  // up to speed.
  step(60 * 3);
  EXPECT_LT(glm::distance(o.transform().position(), engine::Vec3(0, 0, 0)), 1.5f);
}

}  // namespace
