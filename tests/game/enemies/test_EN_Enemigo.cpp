// The first enemy's brain in a room: states and their refusals, chasing, hearing, doors, enemy-used
// objects and the three catches on the fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

#include "game/core/Eventos.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
#include "game/interaction/IT_Interactivo.h"
#include "tests/game/enemies/EnemyFixture.h"

using engine::Vec3;
using Estado = EN_Enemigo::EstadoEnemigo;
using Evento = EN_Enemigo::EventoEspecial;

namespace {

// A door as the enemy sees it: it records the taps it gets.
class PuertaPrueba : public IT_Interactivo {
 public:
  // Counts only `Recoger` actions; any other action is ignored.
  int toques = 0;
  // Game time of the latest tap, or -1 while there has been none.
  double tocadaEn = -1;
  void Interaccionar(Accion accion, bool) override {
    if (accion != Accion::Recoger) return;
    ++toques;
    tocadaEn = engine::Time::time();
  }
};

// An enemy-used object whose flags a test sets.
class ObjetoPrueba : public EN_ObjetoEnemigo {
 public:
  int usos = 0;
  void Poner(bool disponible, bool utilizado) {
    AsignarDisponible(disponible);
    AsignarUtilizado(utilizado);
  }
  // The base behaviour runs first, so the object still acts as a real one, and then the use is
  // counted.
  void Interaccionar() override {
    EN_ObjetoEnemigo::Interaccionar();
    ++usos;
  }
};

// Degrees by which the forward direction points above the horizon, negative when it points below.
// The height of a unit vector is the sine of that angle; the clamp keeps a value rounded just past
// 1 from turning into NaN.
float pitch(const engine::Quat& q) {
  const Vec3 f = q * Vec3(0, 0, 1);
  return std::asin(std::clamp(f.y, -1.0f, 1.0f)) * engine::math::kRadToDeg;
}

class BrainTest : public EnemyTest {
 protected:
  // Puts the player root somewhere else at once.
  void mover(const Vec3& p) {
    // The capsule is off while the position is written and on again after it. The point is used as
    // given, so a caller who wants him standing on the floor must pass `kDePie` as the height.
    jugador_.capsule->setEnabled(false);
    jugadorRoot->transform().setPosition(p);
    jugador_.capsule->setEnabled(true);
  }
};

TEST_F(BrainTest, StandsTwentySecondsThenPatrolsAlertsAndPatrolsAgain) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;  // out of the way
  Enemy e = enemigo({0, 0, 0});
  // 19.9 s and then 0.2 s more straddle the 20 s wait, so the patrol has to start inside that
  // short window.
  seconds(19.9);
  EXPECT_EQ(e.brain->estadoActual, Estado::Patrulla);
  // The state already reads Patrulla while the enemy only stands there; the running routine is
  // what tells waiting from patrolling.
  EXPECT_FALSE(e.brain->estadoPatrulla.running());
  EXPECT_LT(glm::distance(e.position(), Vec3(0, 0, 0)), 0.2f);
  seconds(0.2);
  EXPECT_TRUE(e.brain->estadoPatrulla.running());
  ASSERT_TRUE(e.brain->ObjetivoNoConstante.has_value());
  ASSERT_TRUE(until([&] { return e.brain->estadoActual == Estado::Alerta; }, 30));
  EXPECT_LT(glm::distance(e.position(), *e.brain->ObjetivoNoConstante), 0.5f);
  EXPECT_TRUE(e.agent->isStopped);
  seconds(e.brain->tiempo_Alerta + 0.1);
  EXPECT_EQ(e.brain->estadoActual, Estado::Patrulla);
  EXPECT_FALSE(e.agent->isStopped);
  // One entry for going into the alert and one for going back to patrol. The patrol state it
  // starts in adds none.
  EXPECT_EQ(count(Eventos::EstadoEnemigo), 2);
}

TEST_F(BrainTest, EveryTransitionIsRefusedDuringACatch) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  struct Caso {
    const char* nombre;
    std::function<void()> pedir;
  };
  // Each entry asks for a change by a different way in, so a way that skips the catch check fails
  // under its own name.
  const Caso casos[] = {
      {"noise",
       [&] {
         e.brain->Ruido({6, 0, 6}, Evento::Nulo);
       }},
      {"chase", [&] { e.brain->ActivarEstado(Estado::Persecucion, Evento::Nulo, false); }},
      {"alert", [&] { e.brain->ActivarEstado(Estado::Alerta, Evento::Nulo, false); }},
      {"ContinuarPatrullando", [&] { e.brain->ContinuarPatrullando(); }},
      {"ComenzarAPatrullar", [&] { e.brain->ComenzarAPatrullar(); }},
      {"target",
       [&] {
         e.brain->ActualizarDestino_NoConstante({5, 0, 5});
       }},
  };
  // The flag is set by hand and no catch routine runs, so nothing but the requests could change
  // the state.
  e.brain->_atacando = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.pedir();
    // One frame passes before the checks, so a routine that was started in spite of the flag gets
    // the chance to show itself.
    step();
    EXPECT_EQ(e.brain->estadoActual, Estado::Patrulla);
    EXPECT_FALSE(e.brain->estadoPersecucion.running());
    EXPECT_FALSE(e.brain->ObjetivoNoConstante.has_value());
  }
  e.agent->isStopped = true;
  // Resuming is refused as well; otherwise the enemy could walk off in the middle of a catch.
  e.brain->ReanudarMovimiento();
  EXPECT_TRUE(e.agent->isStopped);
}

TEST_F(BrainTest, HearingTable) {
  // A second floor beyond a gap: reachable only in part.
  room([&] { solid("Isla", {0, -0.5f, 30}, {10, 1, 10}); });
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  struct Caso {
    const char* nombre;
    Vec3 ruido;
    bool oido;
  };
  // The room's floor ends at z = 15 and the island runs from 25 to 35. A noise at z = 30 therefore
  // has floor under it but no full path to it, and at z = 60 there is no floor at all.
  const Caso casos[] = {
      {"at its own feet", {0, 0.5f, 0}, false},
      {"no floor under it", {0, 0, 60}, false},
      {"beyond a gap", {0, 0.5f, 30}, false},
      {"across the room", {6, 0.5f, 6}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case gets a fresh enemy, because a heard noise leaves it chasing and the next case must
    // start from patrol.
    Enemy e = enemigo({0, 0, 0});
    step();
    e.brain->Ruido(c.ruido, Evento::EscucharMuñeco);
    EXPECT_EQ(e.brain->estadoActual == Estado::Persecucion, c.oido);
    if (c.oido) {
      ASSERT_TRUE(e.brain->ObjetivoNoConstante.has_value());
      EXPECT_NEAR(e.brain->ObjetivoNoConstante->x, 6, 0.2f);
      EXPECT_EQ(e.voz->clip->name(), "escucharMuñeco");
      // The event chose the group of the line just played and is used up by it.
      EXPECT_EQ(e.voces->eventoEspecialActual, Evento::Nulo);
    }
    world().destroy(*e.root);
    step();
  }
}

TEST_F(BrainTest, ANoiseBringsItToTheFloorPointThenAlertThenPatrol) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  e.brain->Ruido({7, 1.2f, 5}, Evento::Nulo);  // an item landing on a table at 1.2 m
  ASSERT_EQ(e.brain->estadoActual, Estado::Persecucion);
  // The target is the floor under the table, not the noise's own height of 1.2 m.
  EXPECT_NEAR(e.brain->ObjetivoNoConstante->y, 0.1f, 0.15f);
  ASSERT_TRUE(until([&] { return e.brain->estadoActual == Estado::Alerta; }, 20));
  // Height is left out of the distance, so only the place on the floor counts.
  EXPECT_LT(glm::distance(Vec3(e.position().x, 0, e.position().z), Vec3(7, 0, 5)), 0.5f);
  ASSERT_TRUE(until([&] { return e.brain->estadoActual == Estado::Patrulla; }, 10));
  EXPECT_EQ(count(Eventos::RuidoOido), 1);
}

TEST_F(BrainTest, ASecondNoiseRedirectsAndColoursTheNextLineWithoutOne) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  e.brain->Ruido({6, 0, 6}, Evento::Nulo);
  step();
  // The clip is kept and the voice silenced, so a line started by the second noise would show as a
  // new clip or as a playing source.
  const auto clip = e.voz->clip;
  e.voz->stop();
  e.brain->Ruido({-6, 0, 6}, Evento::EscucharCrujido);
  EXPECT_NEAR(e.brain->ObjetivoNoConstante->x, -6, 0.2f);
  // No line was spoken, so the event stays pending for the next one. In the hearing table the
  // first noise speaks at once and clears it.
  EXPECT_EQ(e.voces->eventoEspecialActual, Evento::EscucharCrujido);
  EXPECT_EQ(e.voz->clip, clip);
  EXPECT_FALSE(e.voz->isPlaying());
}

TEST_F(BrainTest, SeenPlayerIsChasedAndCaughtOnTheCatchTimeline) {
  room();
  jugadorEn({0, 0, 8});
  Enemy e = enemigo({0, 0, 0});
  step(2);
  EXPECT_TRUE(e.vision->JugadorEnVista());
  EXPECT_EQ(e.brain->estadoActual, Estado::Persecucion);
  EXPECT_TRUE(e.brain->ObjetivoConstante.has_value());
  EXPECT_TRUE(e.voces->_musicaActivada);
  // Seeing him again while chasing starts no new routine and says nothing.
  const auto persecucion = e.brain->estadoPersecucion.state();
  // Silenced by hand, so any sound after the next five frames would have to be a new line.
  e.voz->stop();
  step(5);
  // The same routine state means the chase was not started again while the player stayed in view.
  EXPECT_EQ(e.brain->estadoPersecucion.state(), persecucion);
  EXPECT_FALSE(e.voz->isPlaying());

  ASSERT_TRUE(until([&] { return e.brain->_atacando; }, 15));
  // Taken in the frame in which the catch is first noticed, so the times in the table run from the
  // catch itself.
  const double t0 = engine::Time::time();
  EXPECT_EQ(count(Eventos::Atrapado), 1);
  EXPECT_FALSE(jugadorRoot->fp_Controller->enabled());
  struct Punto {
    double t;
    bool atacando, parado, vozEncendida, ciego;
  };
  // The catch ends between 0.6 and 6.1 s, sight returns by 7.1 s and the voice by 15.1 s. The
  // agent is still stopped at 15.1 s, since walking comes back last, with the patrol.
  const Punto linea[] = {
      {0.1, true, true, false, true},   {0.6, true, true, false, true},   {6.1, false, true, false, true},
      {7.1, false, true, false, false}, {15.1, false, true, true, false},
  };
  for (const Punto& p : linea) {
    SCOPED_TRACE(p.t);
    // The player walks away and hides so that the enemy has nothing to chase.
    jugadorRoot->Escondido = true;
    // Waits for a time measured from `t0` and not for a span after the previous row, so frame
    // rounding does not add up along the table.
    ASSERT_TRUE(until([&] { return engine::Time::time() - t0 >= p.t; }, 20));
    EXPECT_EQ(e.brain->_atacando, p.atacando);
    EXPECT_EQ(e.agent->isStopped, p.parado);
    EXPECT_EQ(e.voz->enabled(), p.vozEncendida);
    EXPECT_EQ(e.vision->IgnorandoJugador(), p.ciego);
  }
  EXPECT_LT(glm::distance(e.position(), e.spawn->transform().position()), 0.3f);
  // 8 s after the routine's end the enemy patrols again.
  ASSERT_TRUE(until([&] { return engine::Time::time() - t0 >= 23.2; }, 10));
  EXPECT_EQ(e.brain->estadoActual, Estado::Patrulla);
  EXPECT_FALSE(e.agent->isStopped);
  EXPECT_EQ(count(Eventos::Atrapado), 1);
}

TEST_F(BrainTest, AHiddenOrUnseenPlayerInReachIsNotCaught) {
  room();
  // One metre is inside the catch distance of 1.6, so reach is never what prevents the catch here.
  // First hiding does, then being out of sight.
  jugadorEn({0, 0, 1});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  seconds(2);
  EXPECT_FALSE(e.brain->_atacando);
  jugadorRoot->Escondido = false;
  e.vision->_perderDeVista = true;
  seconds(2);
  EXPECT_FALSE(e.brain->_atacando);
}

TEST_F(BrainTest, ALostPlayerIsFollowedToWhereHeWasLastSeen) {
  // The wall covers x 0 to 6 at z = 6 and is 3 m high. The player is first seen at z = 4 in front
  // of it and ends at z = 9 behind it.
  room([&] { wall("Muro", {3, 1.5f, 6}, {6, 3, 0.3f}); });
  jugadorEn({2, 0, 4});
  Enemy e = enemigo({0, 0, -6});
  e.brain->distanciaMinimaAtacar = 0.5f;
  step(2);
  ASSERT_TRUE(e.vision->JugadorEnVista());
  // He hides, then slips away behind the wall.
  jugadorRoot->Escondido = true;
  step(2);
  mover({2, kDePie, 9});
  step(2);
  EXPECT_TRUE(e.vision->JugadorPerdido());
  EXPECT_EQ(e.brain->estadoActual, Estado::Persecucion);
  EXPECT_TRUE(e.voces->_musicaActivada);
  ASSERT_TRUE(until([&] { return e.brain->estadoActual == Estado::Alerta; }, 15));
  // The enemy stops near (2, 4), where he was last seen. His real place is 5 m further on, so
  // following him there would fail.
  EXPECT_LT(glm::distance(Vec3(e.position().x, 0, e.position().z), Vec3(2, 0, 4)), 1.0f);
  // Reaching the alert also clears the lost flag, which was set while the enemy was still walking.
  EXPECT_FALSE(e.vision->JugadorPerdido());
}

TEST_F(BrainTest, ACatchOfAPlayerAboveTiltsTheEnemyWhichReappearsUpright) {
  room();
  jugadorEn({0, 0, -14});
  Enemy e = enemigo({0, 0, 0});
  step();
  // Three metres up and 1.5 ahead: a line between the two roots rises by about 63 degrees, well
  // above the 30 asked for below.
  mover({0, 3, 1.5f});
  e.brain->Atacar();
  step();
  EXPECT_GT(pitch(e.root->transform().rotation()), 30);
  seconds(6.1);
  EXPECT_NEAR(pitch(e.root->transform().rotation()), 0, 0.01f);
  // Pitch alone would miss an enemy left leaning to one side; an up vector with y at 1 rules out
  // both.
  EXPECT_NEAR(e.root->transform().up().y, 1, 1e-4f);
}

TEST_F(BrainTest, HidingSpotCatchIsRefusedWhileCatchingOrKnockedDown) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  // A knocked-down enemy is tried by both ways in, the routine started directly and then the
  // method, and neither may set the flag or write to the journal.
  e.brain->DesactivarAgente();
  e.brain->startRoutine(e.brain->Atacar_Corrutina2());
  e.brain->Atacar2();
  EXPECT_FALSE(e.brain->_atacando);
  EXPECT_EQ(count(Eventos::Atrapado), 0);
  e.brain->ActivarAgente();
  e.brain->Atacar2();
  EXPECT_TRUE(e.brain->_atacando);
  // While the catch runs, neither the routine nor the other kind of catch may begin another, so
  // the journal stays at one entry.
  e.brain->startRoutine(e.brain->Atacar_Corrutina2());
  e.brain->Atacar();
  EXPECT_EQ(count(Eventos::Atrapado), 1);
}

TEST_F(BrainTest, AResetOnAPatrollingEnemySetsItGoingAgain) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  e.brain->ComenzarAPatrullar();
  step(10);
  ASSERT_EQ(e.brain->estadoActual, Estado::Patrulla);
  e.brain->AtacarKillOther();
  seconds(1);
  e.brain->Ruido({6, 0, -6}, Evento::Nulo);  // a reset leaves the enemy free to hear
  EXPECT_EQ(e.brain->estadoActual, Estado::Persecucion);
  e.brain->ContinuarPatrullando();
  // Long enough for a late step of the reset to come due and, if it were left over, to stop the
  // enemy again.
  seconds(22.5);
  EXPECT_EQ(e.brain->estadoActual, Estado::Patrulla);
  EXPECT_FALSE(e.agent->isStopped);
  // A cleared stop flag does not prove that it walks, so the distance covered in one second is
  // measured as well.
  const Vec3 antes = e.position();
  seconds(1);
  EXPECT_GT(glm::distance(antes, e.position()), 0.3f);
}

TEST_F(BrainTest, DoorReports) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  e.brain->ComenzarAPatrullar();
  step();
  auto& puertaObj = make("Puerta");
  auto& puerta = puertaObj.addComponent<PuertaPrueba>();
  const float espera = e.brain->tiempo_Abrir_Puertas;

  // Open, or locked with the bolt shut: the enemy walks on.
  e.brain->Informar_AbrirPuerta(puerta, true, false);
  e.brain->Informar_AbrirPuerta(puerta, false, true);
  EXPECT_FALSE(e.brain->opendoor);
  EXPECT_FALSE(e.agent->isStopped);

  // Reported twice: one tap, the wait counted from the second report.
  e.brain->Informar_AbrirPuerta(puerta, false, false);
  EXPECT_TRUE(e.agent->isStopped);
  seconds(0.3);
  // No frame passes between this reading and the report below, so it is the exact time of the
  // second report.
  const double segundo = engine::Time::time();
  e.brain->Informar_AbrirPuerta(puerta, false, false);
  // A locked leaf beside it, or the same door again once it is open, leaves the opening alone.
  seconds(0.2);
  e.brain->Informar_AbrirPuerta(puerta, false, true);
  e.brain->Informar_AbrirPuerta(puerta, true, false);
  seconds(espera + 0.6);
  EXPECT_EQ(puerta.toques, 1);
  // 0.03 s is a little under two frames. Counting from the first report would be 0.3 s off and
  // fail.
  EXPECT_NEAR(puerta.tocadaEn - segundo, espera, 0.03);
  EXPECT_FALSE(e.brain->opendoor);
  EXPECT_FALSE(e.agent->isStopped);
  EXPECT_EQ(count(Eventos::PuertaAbiertaPorEnemigo), 1);
}

TEST_F(BrainTest, AStuckDoorOpeningEndsThreeSecondsAfterThePlayerIsSeen) {
  room();
  jugadorEn({0, 0, 14});
  // Hidden while things are set up, so that the moment he is first seen is the one the test
  // chooses below.
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  // With a wait of 100 s the opening cannot end by itself within the test, so only the time since
  // the sighting can free the agent.
  e.brain->tiempo_Abrir_Puertas = 100;  // a door that takes for ever
  auto& puerta = make("Puerta").addComponent<PuertaPrueba>();
  jugadorRoot->Escondido = false;
  step(2);
  ASSERT_EQ(e.brain->estadoActual, Estado::Persecucion);
  e.brain->Informar_AbrirPuerta(puerta, false, false);
  // With the frames already stepped this stays just under 3 s after the sighting; the 0.4 s below
  // goes past it.
  seconds(2.8);
  EXPECT_TRUE(e.agent->isStopped);
  seconds(0.4);
  EXPECT_FALSE(e.agent->isStopped);
  seconds(1.5);
  EXPECT_FALSE(e.brain->opendoor);
}

TEST_F(BrainTest, EnemyUsedObjects) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  struct Caso {
    bool disponible, utilizado, usado;
  };
  // Only an object that is available and not yet used is taken; the other three pairs must leave
  // the enemy walking.
  const Caso casos[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.disponible << c.utilizado);
    auto& o = make("Telefono");
    o.setTag(ES_Tags::ObjetoEnemigo);
    auto& col = o.addComponent<engine::BoxCollider>();
    auto& obj = o.addComponent<ObjetoPrueba>();
    obj.Poner(c.disponible, c.utilizado);
    // A used object leaves the agent stopped, so the flag is cleared before each case.
    e.agent->isStopped = false;
    // The callback is called directly, so the collider does not have to overlap the enemy.
    e.brain->onTriggerEnter(col);
    EXPECT_EQ(obj.usos, c.usado ? 1 : 0);
    EXPECT_EQ(e.agent->isStopped, c.usado);
    world().destroy(o);
  }
}

TEST_F(BrainTest, AnAlertDropsATrapWithItsChanceHalfASecondToFourSecondsOn) {
  room();
  jugadorEn({0, 0, -14});
  jugadorRoot->Escondido = true;
  Enemy e = enemigo({0, 0, 0});
  step();
  e.brain->capcan = engine::Assets::load<engine::Template>("tests/enemies/Trampa");
  ASSERT_TRUE(e.brain->capcan);
  auto& punto = make("PuntoTrampa");
  punto.transform().setPosition({3, 0, 3});
  e.brain->spawnCapcan = &punto;
  // Looks through the roots by name, so it counts only traps that have no parent.
  auto trampas = [&] {
    std::vector<engine::SceneObject*> t;
    for (const auto& o : world().roots())
      if (o->name() == "Trampa") t.push_back(o.get());
    return t;
  };
  constexpr int kN = 200;
  for (const float chance : {0.0f, 0.9f}) {
    SCOPED_TRACE(chance);
    e.brain->_percentSpawn = chance;
    const double t0 = engine::Time::time();
    // All requests are made in one frame; each makes its own draw and has its own delay.
    for (int i = 0; i < kN; ++i) e.brain->spawnCapCan();
    std::size_t antes = 0;
    while (engine::Time::time() - t0 < 4.1) {
      step();
      // Overwritten on each frame up to 0.49 s, so it ends as the count just before the earliest
      // allowed drop.
      if (engine::Time::time() - t0 < 0.49) antes = trampas().size();
    }
    EXPECT_EQ(antes, 0u) << "none before half a second";
    const auto hechas = trampas();
    // Four standard deviations plus a half. At 0.9 that is 180 give or take about 17.5; at 0 only
    // the half is left, so not a single trap may appear.
    EXPECT_NEAR(static_cast<double>(hechas.size()), kN * chance, 4 * std::sqrt(kN * chance * (1 - chance)) + 0.5);
    for (engine::SceneObject* o : hechas) {
      EXPECT_EQ(o->transform().position(), Vec3(3, 0, 3));
      world().destroy(*o);
    }
    step();
  }
  // A knocked-down enemy drops none.
  e.brain->_percentSpawn = 1;
  e.brain->DesactivarAgente();
  e.brain->spawnCapCan();
  seconds(4.1);
  EXPECT_TRUE(trampas().empty());
}

TEST_F(BrainTest, AnimationParameterAndSpeedByAction) {
  room();
  jugadorEn({0, 0, -14});
  // The wiring runs before the root is switched on, so the brain already has its animator when it
  // wakes.
  Enemy e = enemigo({0, 0, 0}, {{8, 0, 8}}, {0, 0, -10}, [](Enemy& en) {
    auto& a = en.body->addComponent<engine::Animator>();
    a.controller = engine::Assets::load<engine::AnimatorController>("enemies/enemigo");
    en.brain->animator = &a;
  });
  step();
  using A = EN_Enemigo::AnimacionEnemigo;
  struct Caso {
    A accion;
    int parametro;
    float velocidad;
  };
  const float patrulla = e.brain->velocidad_Patrulla, persecucion = e.brain->velocidad_Persecucion;
  // Patrolling and chasing share parameter 0 and differ only in playback speed, which is the
  // walking speed times 0.65. Watching and catching have their own parameters and play at speed 1.
  for (const Caso c : {Caso{A::Patrullar, 0, patrulla * 0.65f}, Caso{A::Observar, 1, 1},
                       Caso{A::Perseguir, 0, persecucion * 0.65f}, Caso{A::Atacar, 2, 1}}) {
    e.brain->ReproducirAnimacion(c.accion);
    EXPECT_EQ(e.brain->animator->getInteger(EN_Enemigo::kParametroAccion), c.parametro);
    EXPECT_FLOAT_EQ(e.brain->animator->speed, c.velocidad);
  }
}

}  // namespace
