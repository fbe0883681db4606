// The first enemy in the main building, headless: a noise in the kitchen brings it to the floor
// point in chase, then alert, then patrol; the player seen in the open is chased and caught; a
// hidden player is passed by. And every game scene's sensors see and its routes stand on the mesh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Recorrido.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/GauntherGhost.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;
using Estado = EN_Enemigo::EstadoEnemigo;

struct Juego {
  SceneRun c{"Juego"};
  EN_Enemigo* enemigo = c.world().findObjectOfType<EN_Enemigo>();
  JG_Jugador* jugador = c.world().findObjectOfType<JG_Jugador>();
  // The ghost's scare would cost the player a life in the long waits here: it is not this story's.
  bool sinFantasma = [this] {
    if (auto* g = c.world().findObjectOfType<GauntherGhost>()) g->setEnabled(false);
    return true;
  }();
  Vec3 pos() const { return enemigo->transform().position(); }
  void mover(const Vec3& p) {
    auto* cc = jugador->object().getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition(p);
    cc->setEnabled(true);
  }
};

int contar(std::string_view evento) {
  int n = 0;
  for (const auto& e : engine::Journal::entries()) n += e.event == evento;
  return n;
}

float plano(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

TEST(JuegoEnemigo, ANoiseInTheKitchenBringsThePatrollingEnemyThereThenAlertThenPatrol) {
  Juego j;
  ASSERT_NE(j.enemigo, nullptr);
  ASSERT_NE(j.jugador, nullptr);
  j.jugador->Escondido = true;  // out of the story
  j.mover({16, 1.08f, 15});
  ASSERT_TRUE(j.c.until([&] { return j.enemigo->estadoPatrulla.running(); }, 21));
  // Something lands on the kitchen table.
  const Vec3 mesa{-14, 0.9f, 13};
  j.enemigo->Ruido(mesa, EN_Enemigo::EventoEspecial::Nulo);
  ASSERT_EQ(j.enemigo->estadoActual, Estado::Persecucion);
  ASSERT_TRUE(j.c.until([&] { return j.enemigo->estadoActual != Estado::Persecucion; }, 90));
  EXPECT_EQ(j.enemigo->estadoActual, Estado::Alerta);
  const auto suelo = Utilidades::PosicionDePies(mesa, true);
  ASSERT_TRUE(suelo.has_value());
  EXPECT_LT(glm::distance(j.pos(), *suelo), 0.5f) << "at the floor point under the table";
  EXPECT_LT(plano(j.pos(), mesa), 1.5f);
  EXPECT_NEAR(j.pos().y, 0, 0.2f) << "on the ground floor";
  ASSERT_TRUE(j.c.until([&] { return j.enemigo->estadoActual == Estado::Patrulla; }, 10));
  EXPECT_EQ(contar(Eventos::RuidoOido), 1);
  EXPECT_EQ(contar(Eventos::Atrapado), 0);
}

TEST(JuegoEnemigo, ThePlayerSeenInTheOpenIsChasedAndCaught) {
  Juego j;
  // The player waits at the foot of the basement stair.
  j.mover({-4, -3.5f + 1.08f, 28});
  ASSERT_TRUE(j.c.until([&] { return contar(Eventos::Atrapado) > 0; }, 60));
  EXPECT_GE(contar(Eventos::JugadorVisto), 1);
  EXPECT_TRUE(j.enemigo->_atacando);
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->vidas, 1);
  EXPECT_LT(glm::distance(j.pos(), j.jugador->transform().position()), j.enemigo->distanciaMinimaAtacar);
}

TEST(JuegoEnemigo, AHiddenPlayerIsPassedBy) {
  Juego j;
  j.jugador->Escondido = true;  // in a hiding spot before the enemy ever saw him
  const Vec3 escondite{-4, -3.5f + 1.08f, 28};
  j.mover(escondite);
  j.c.frames(2);
  // A noise just past him draws the enemy by.
  j.enemigo->Ruido({-2, -3.5f, 29}, EN_Enemigo::EventoEspecial::Nulo);
  float cerca = 1e9f;
  ASSERT_TRUE(j.c.until(
      [&] {
        cerca = std::min(cerca, plano(j.pos(), escondite));
        return j.enemigo->estadoActual == Estado::Alerta;
      },
      40));
  EXPECT_LT(cerca, 2.5f) << "it came by";
  j.c.frames(120);
  EXPECT_EQ(contar(Eventos::Atrapado), 0);
  EXPECT_EQ(contar(Eventos::JugadorVisto), 0);
}

// Every scene of the build list: a sensor that starts ignoring the player can never catch him, and a
// route point off the mesh freezes the enemy; both are content faults.
TEST(JuegoEnemigo, EverySceneSensorSeesAndEveryRoutePointIsOnTheMesh) {
  for (const std::string& escena : engine::BuildList::load(engine::Assets::contentRoot()).names) {
    SCOPED_TRACE(escena);
    SceneRun c(escena);
    c.frames(2);
    for (const EN_Vision* v : c.world().findObjectsOfType<EN_Vision>(true))
      EXPECT_FALSE(v->_ignorarJugador) << v->name();
    for (const EN_Recorrido* r : c.world().findObjectsOfType<EN_Recorrido>(true))
      EXPECT_TRUE(r->ComprobarPuntos().empty()) << r->name();
  }
}

}  // namespace
