// The ghost behind the player: its level table, the free-spot test behind him, the first appearance
// after its hidden time, staying while looked at, and the scare turn leaving other locks alone.
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/StoredSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/ES_Escenas.h"
#include "game/core/Eventos.h"
#include "game/enemies/GauntherGhost.h"
#include "game/player/Fear.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using engine::Vec3;

class GhostTest : public EnemyTest {
 protected:
  // The player at the origin facing +z, with his fear meter; the ghost with its model, hidden.
  void build(const std::function<void()>& walls = nullptr, const std::function<void(GauntherGhost&)>& wire = nullptr) {
    room(walls);
    jugadorEn({0, 0, 0});
    fear = &jugador_.root->addComponent<Fear>();
    engine::SceneObject& g = make("Fantasma");
    g.setActive(false);
    audio = &g.addComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    modelo = &make("Morvesska", &g);
    ghost = &g.addComponent<GauntherGhost>();
    ghost->Morvesska = modelo;
    ghost->sound_scream = engine::AudioClip::synthesized("grito", 2);
    ghost->sound_gone = engine::AudioClip::synthesized("se_va", 1);
    ghost->levelGame = 7;  // no row: the timers as set
    if (wire) wire(*ghost);
    g.setActive(true);
    step();
  }
  // Frames until the ghost shows, at most `seconds`; the engine time it showed at.
  std::optional<double> shown(double seconds) {
    if (until([this] { return ghost->show; }, seconds)) return engine::Time::time();
    return std::nullopt;
  }
  void face(float yaw) { jugador_.root->transform().setEulerAngles({0, yaw, 0}); }

  Fear* fear = nullptr;
  GauntherGhost* ghost = nullptr;
  engine::SceneObject* modelo = nullptr;
  engine::AudioSource* audio = nullptr;
};

// ---- the level table ---------------------------------------------------------------------------

struct Nivel {
  std::optional<int> guardado;  // the stored level, if any
  int escena;                   // the scene's levelGame
  float fatal, bajo, alto;      // expected fatal fear and hidden range
  bool practica;                // onPract fired
};

class GhostLevels : public GhostTest, public ::testing::WithParamInterface<Nivel> {};

TEST_P(GhostLevels, TheLevelSetsTheHiddenTimeAndTheFatalFear) {
  const Nivel n = GetParam();
  if (n.guardado) engine::StoredSettings::setInt(ES_Claves::Nivel, *n.guardado);
  int practica = 0;
  build(nullptr, [&](GauntherGhost& g) {
    g.levelGame = n.escena;
    g.onPract.addListener([&] { ++practica; });
  });
  EXPECT_FLOAT_EQ(fear->fatalLevel, n.fatal);
  EXPECT_FLOAT_EQ(ghost->hideTimerLow, n.bajo);
  EXPECT_FLOAT_EQ(ghost->hideTimerHigh, n.alto);
  EXPECT_EQ(practica, n.practica ? 1 : 0);
  EXPECT_EQ(ghost->levelGame, n.guardado.value_or(n.escena));
}

INSTANTIATE_TEST_SUITE_P(Table, GhostLevels,
                         ::testing::Values(Nivel{0, 3, 10, 10, 30, true}, Nivel{1, 0, 15, 60, 90, false},
                                           Nivel{2, 0, 10, 30, 80, false}, Nivel{3, 0, 7, 25, 60, false},
                                           Nivel{4, 0, 4.5f, 25, 45, false}, Nivel{20, 4, 10, 10, 30, false},
                                           // Without a stored level the scene's number decides.
                                           Nivel{std::nullopt, 4, 4.5f, 25, 45, false},
                                           Nivel{std::nullopt, 0, 10, 10, 30, true}));

// ---- appearing ---------------------------------------------------------------------------------

struct Primera {
  int nivel;
  std::uint64_t semilla;
  double bajo, alto;
};

class GhostFirstAppearance : public GhostTest, public ::testing::WithParamInterface<Primera> {};

TEST_P(GhostFirstAppearance, ComesWithinTheHiddenRangeNeverAtOnce) {
  const Primera p = GetParam();
  engine::Random::seed(p.semilla);
  build(nullptr, [&](GauntherGhost& g) { g.levelGame = p.nivel; });
  const double inicio = engine::Time::time();
  const auto t = shown(p.alto + 1);
  ASSERT_TRUE(t) << "never appeared";
  EXPECT_GE(*t - inicio, p.bajo - 1.0 / 60);
  EXPECT_LE(*t - inicio, p.alto + 1.0 / 60);
  EXPECT_TRUE(modelo->activeSelf());
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_TRUE(audio->loop);
  EXPECT_EQ(audio->clip, ghost->sound_scream);
  EXPECT_EQ(count(Eventos::FantasmaAparece), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GhostFirstAppearance,
                         ::testing::Values(Primera{7, 1, 10, 30}, Primera{7, 2, 10, 30}, Primera{7, 3, 10, 30},
                                           Primera{4, 1, 25, 45}, Primera{4, 2, 25, 45}));

TEST_F(GhostTest, AppearsBehindThePlayerWithinTheDrawnDistanceAndAngle) {
  build(nullptr, [](GauntherGhost& g) {
    g.minDistance = 2;
    g.maxDistance = 4;
    g.backAngle = 30;
  });
  for (int i = 0; i < 20; ++i) {
    ghost->forceAppear = true;
    ghost->nextToggleTime = engine::Time::time() + 100;
    if (ghost->show) {
      ghost->show = false;  // hide it again without waiting
      modelo->setActive(false);
    }
    step();
    ASSERT_TRUE(ghost->show);
    const Vec3 desde = jugador_.position();
    const Vec3 hacia = ghost->transform().position() - desde;
    SCOPED_TRACE(testing::Message() << "offset " << hacia.x << " " << hacia.y << " " << hacia.z);
    EXPECT_NEAR(hacia.y, 0, 1e-4);
    EXPECT_GE(glm::length(hacia), 2 - 1e-4);
    EXPECT_LE(glm::length(hacia), 4 + 1e-4);
    // Behind a player who faces +z, at most 30 degrees off straight back.
    EXPECT_LE(engine::math::angleBetween(hacia, Vec3(0, 0, -1)), 30 + 0.01f);
    // Facing him.
    EXPECT_GT(glm::dot(ghost->transform().forward(), -glm::normalize(hacia)), 0.999f);
  }
}

TEST_F(GhostTest, AWallBehindThePlayerHoldsItBackUntilThereIsRoom) {
  engine::SceneObject* pared = nullptr;
  // 1.5 m behind him, wide enough for every angle; the ghost wants 2 to 3 m.
  build(
      [&] {
        pared = &wall("Pared", {0, 1, -1.5f}, {12, 3, 0.2f});
      },
      [](GauntherGhost& g) {
        g.minDistance = 2;
        g.maxDistance = 3;
      });
  ghost->forceAppear = true;
  ghost->nextToggleTime = 0;  // due: it tries on every frame
  for (int i = 0; i < 120; ++i) {
    step();
    ASSERT_FALSE(ghost->show) << "frame " << i;
    ASSERT_FALSE(modelo->activeSelf());
  }
  pared->setActive(false);
  step(2);
  EXPECT_TRUE(ghost->show);
}

TEST_F(GhostTest, NeverVanishesWhileLookedAtThenGoesTheFirstFrameHeLooksAway) {
  build();
  ghost->forceAppear = true;
  ASSERT_TRUE(shown(1));
  // The scare turns him toward it; then he keeps looking, far past its minimum time.
  seconds(90);
  EXPECT_TRUE(ghost->show);
  EXPECT_TRUE(modelo->activeSelf());
  const Vec3 hacia = ghost->transform().position() - jugador_.position();
  EXPECT_LT(engine::math::angleBetween(hacia, jugador_.root->transform().forward()), Fear::kAnguloMirada);
  EXPECT_GT(fear->level, 0);

  // Looking exactly 75 degrees away still counts as looking away.
  const float hacia_yaw = glm::degrees(std::atan2(hacia.x, hacia.z));
  face(hacia_yaw + 75.5f);
  step();
  EXPECT_FALSE(ghost->show);
  EXPECT_FALSE(modelo->activeSelf());
  EXPECT_FALSE(audio->loop);
  EXPECT_EQ(audio->clip, ghost->sound_gone);
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_EQ(count(Eventos::FantasmaDesaparece), 1);
  EXPECT_GE(ghost->nextToggleTime - engine::Time::time(), ghost->hideTimerLow - 1e-3);
  EXPECT_LE(ghost->nextToggleTime - engine::Time::time(), ghost->hideTimerHigh + 1e-3);
}

TEST_F(GhostTest, StaysItsMinimumTimeEvenWhenNotLookedAt) {
  build(nullptr, [](GauntherGhost& g) { g.showTime = 2; });
  fear->turnSpeed = 0.001f;  // the scare turn would take for ever: he keeps his back to it
  ghost->forceAppear = true;
  ASSERT_TRUE(shown(1));
  seconds(1.9);
  EXPECT_TRUE(ghost->show);
  seconds(0.2);
  EXPECT_FALSE(ghost->show);
}

TEST_F(GhostTest, TheScareTurnLeavesATrappedPlayerHeld) {
  build();
  jugadorRoot->Bloquear(MotivoBloqueo::Trampa);
  ghost->forceAppear = true;
  ASSERT_TRUE(shown(1));
  step();
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::GiroMiedo));
  seconds(2);  // the turn is over
  EXPECT_FALSE(jugadorRoot->Bloqueado(MotivoBloqueo::GiroMiedo));
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::Trampa));
  EXPECT_FALSE(jugador_.motor->enabled());
}

}  // namespace

// ---- in the main building ------------------------------------------------------------------------

namespace {

TEST(JuegoFantasma, TheGhostAppearsBehindThePlayerScaresHimAndGoesWhenHeLooksAway) {
  SceneRun c{"Juego"};
  GauntherGhost* g = c.world().findObjectOfType<GauntherGhost>();
  JG_Jugador* j = c.world().findObjectOfType<JG_Jugador>();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(j, nullptr);
  Fear* fear = j->object().getComponent<Fear>();
  ASSERT_NE(fear, nullptr);
  c.frames(2);
  // The scene's level (3) without a stored one.
  EXPECT_FLOAT_EQ(fear->fatalLevel, 7);
  EXPECT_FLOAT_EQ(g->hideTimerLow, 25);
  EXPECT_FLOAT_EQ(g->hideTimerHigh, 60);
  EXPECT_FALSE(g->Morvesska->activeSelf());
  j->Escondido = true;  // the enemy stays out of it

  g->nextToggleTime = 0;  // due: a new spot is tried every frame until one is free
  ASSERT_TRUE(c.until([&] { return g->show; }, 2));
  EXPECT_TRUE(g->Morvesska->activeSelf());
  const Vec3 hacia = g->transform().position() - j->transform().position();
  EXPECT_GT(engine::math::angleBetween(hacia, j->transform().forward()), 180 - 45 - 0.01f);
  // Turned toward it, he grows afraid while he looks.
  c.frames(90);
  EXPECT_TRUE(g->show);
  EXPECT_GT(fear->level, 0);
  EXPECT_LT(fear->level, fear->fatalLevel);
  j->transform().setRotation(j->transform().rotation() * engine::math::angleAxis(180, engine::math::up()));
  c.frames(1);
  EXPECT_FALSE(g->show);
  EXPECT_FALSE(g->Morvesska->activeSelf());
  int mostrado = 0, oculto = 0;
  for (const auto& e : engine::Journal::entries()) {
    mostrado += e.event == Eventos::FantasmaAparece;
    oculto += e.event == Eventos::FantasmaDesaparece;
  }
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(oculto, 1);
}

}  // namespace
