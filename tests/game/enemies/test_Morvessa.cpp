// The timed apparition: its wait drawn from its range, held back while there is no room behind the
// player, freezing him until an answer, the answer panel restored, and the answer leaving other
// movement locks alone.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "game/core/Eventos.h"
#include "game/enemies/Morvessa.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using engine::Vec3;

class ApparitionTest : public EnemyTest {
 protected:
  // A room 10 m deep around the player (at the origin, facing +z) unless `walls` builds another.
  void build(const std::function<void()>& walls = nullptr) {
    room(walls ? walls : [this] {
      wall("Norte", {0, 1.5f, 5}, {10, 3, 0.2f});
      wall("Sur", {0, 1.5f, -5}, {10, 3, 0.2f});
    });
    jugadorEn({0, 0, 0});
    figura = &make("Figura");
    figura->setActive(false);
    animador = &figura->addComponent<engine::Animator>();
    animador->controller = engine::Assets::load<engine::AnimatorController>("enemies/aparicion");
    panel = &make("Respuestas");
    for (int i = 0; i < 3; ++i) botones.push_back(&make("Respuesta " + std::to_string(i), panel));
    panel->setActive(false);
    puesto = &make("Posicion");
    puesto->transform().setPosition({0, 0, 3});
    m = &jugador_.root->addComponent<Morvessa>();
    m->MorvessaEnemy = figura;
    m->MorvessaButtons = panel;
    m->MorvessaPos = puesto;
    step();
  }
  // Frames until it shows, at most `seconds`.
  bool shows(double seconds) {
    return until([this] { return figura->activeSelf(); }, seconds);
  }

  Morvessa* m = nullptr;
  engine::SceneObject* figura = nullptr;
  engine::Animator* animador = nullptr;
  engine::SceneObject* panel = nullptr;
  std::vector<engine::SceneObject*> botones;
  engine::SceneObject* puesto = nullptr;
};

TEST_F(ApparitionTest, TheWaitIsAWholeNumberOfSecondsFromTenToFourteen) {
  build();
  std::set<int> vistos;
  for (int i = 0; i < 200; ++i) {
    m->ResetShow();
    step();  // the next wait starts on this frame
    vistos.insert(m->tiempoEspera);
  }
  EXPECT_EQ(vistos, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST_F(ApparitionTest, ShowsWhenItsWaitIsOverAtItsSpotFacingThePlayerAndFreezesHim) {
  build();
  const double inicio = engine::Time::time();
  ASSERT_TRUE(shows(16));
  const double tiempo = engine::Time::time() - inicio;
  EXPECT_NEAR(tiempo, m->tiempoEspera, 2.0 / 60);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(figura->transform().position(), Vec3(0, 0, 3));
  const Vec3 hacia = glm::normalize(jugador_.position() - figura->transform().position());
  EXPECT_GT(glm::dot(figura->transform().forward(), hacia), 0.999f);
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::Aparicion));
  EXPECT_EQ(count(Eventos::AparicionMostrada), 1);

  // Whatever he presses, he stays where he is until he answers.
  const Vec3 antes = jugador_.position();
  key("W", true);
  seconds(2);
  EXPECT_LT(glm::distance(jugador_.position(), antes), 1e-3f);
  m->ResetShow();
  seconds(1);
  key("W", false);
  EXPECT_GT(glm::distance(jugador_.position(), antes), 0.3f);
  EXPECT_EQ(count(Eventos::AparicionRespondida), 1);
}

TEST_F(ApparitionTest, NoRoomBehindThePlayerHoldsItBackUntilHeTurns) {
  build([this] {
    wall("Norte", {0, 1.5f, 8}, {10, 3, 0.2f});
    wall("Sur", {0, 1.5f, -2}, {10, 3, 0.2f});
  });
  seconds(20);  // the wait is long over
  EXPECT_TRUE(m->listaParaMostrar);
  EXPECT_FALSE(figura->activeSelf());
  jugador_.root->transform().setEulerAngles({0, 180, 0});  // 8 m of room behind now
  step(2);
  EXPECT_TRUE(figura->activeSelf());
}

TEST_F(ApparitionTest, OpenSpaceBehindThePlayerNeverLetsItShow) {
  build([this] { wall("Norte", {0, 1.5f, 5}, {10, 3, 0.2f}); });
  seconds(20);
  EXPECT_TRUE(m->listaParaMostrar);
  EXPECT_FALSE(m->espacioDetras);
  EXPECT_FALSE(figura->activeSelf());
}

TEST_F(ApparitionTest, AnAnswerSendsItOffAndBringsBackEveryButton) {
  build();
  ASSERT_TRUE(shows(16));
  botones[1]->setActive(false);  // an earlier press hid this one
  m->ResetShow();
  EXPECT_FALSE(panel->activeSelf());
  for (auto* b : botones) EXPECT_TRUE(b->activeSelf()) << b->name();
  EXPECT_FALSE(jugadorRoot->MovimientoBloqueado());
  EXPECT_FALSE(m->esperaIniciada);
  step();
  EXPECT_TRUE(animador->currentState().isName("Salir") || animador->nextState().isName("Salir"));
  // It leaves 0.5 s after the answer; the next wait counts from the answer.
  seconds(0.45);
  EXPECT_TRUE(figura->activeSelf());
  seconds(0.1);
  EXPECT_FALSE(figura->activeSelf());
  const double respuesta = engine::Time::time() - 0.55;
  ASSERT_TRUE(shows(16));
  EXPECT_NEAR(engine::Time::time() - respuesta, m->tiempoEspera, 3.0 / 60);
}

TEST_F(ApparitionTest, AnAnswerLeavesACaughtOrTrappedPlayerHeld) {
  for (const MotivoBloqueo otro : {MotivoBloqueo::Captura, MotivoBloqueo::Trampa}) {
    SCOPED_TRACE(static_cast<int>(otro));
    if (!m) build();
    ASSERT_TRUE(shows(16));
    jugadorRoot->Bloquear(otro);
    m->ResetShow();
    EXPECT_FALSE(jugadorRoot->Bloqueado(MotivoBloqueo::Aparicion));
    EXPECT_TRUE(jugadorRoot->Bloqueado(otro));
    EXPECT_FALSE(jugador_.motor->enabled());
    jugadorRoot->Liberar(otro);
    EXPECT_TRUE(jugador_.motor->enabled());
  }
}

}  // namespace
