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
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_ObjetoEnemigo.h"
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
  // Dificil: the enemy walks and runs as at the building's level 3, and hunts.
  bool dificil = [] {
    ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Dificil);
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

// An object on offer to the enemy that counts its uses, and one that is not on offer.
class ObjetoEnElCamino : public EN_ObjetoEnemigo {
 public:
  void Ofrecer(bool disponible) { AsignarDisponible(disponible); }
  void Interaccionar() override {
    EN_ObjetoEnemigo::Interaccionar();
    ++usos;
    AsignarUtilizado(true);
  }
  int usos = 0;
};

// The enemy's own trigger, as the template builds it, meets what stands in its way in the building:
// an object on offer at the noise's floor point is used once and the enemy stops to attack it; one
// not on offer, stood on its way up the basement stair, is walked through.
TEST(JuegoEnemigo, ItsTriggerUsesAnObjectOnOfferInItsWayOnceAndWalksThroughOneThatIsNot) {
  Juego j;
  j.jugador->Escondido = true;  // out of the story
  ASSERT_TRUE(j.c.until([&] { return j.enemigo->estadoPatrulla.running(); }, 21));
  auto objeto = [&](const char* nombre, const Vec3& en, bool disponible) {
    engine::SceneObject& o = j.c.world().createObject(nombre);
    o.setTag(ES_Tags::ObjetoEnemigo);
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    auto& obj = o.addComponent<ObjetoEnElCamino>();
    obj.Ofrecer(disponible);
    return &obj;
  };
  const Vec3 mesa{-2, 0.9f, 14};
  const auto suelo = Utilidades::PosicionDePies(mesa, true);
  ASSERT_TRUE(suelo.has_value());
  ObjetoEnElCamino* ofrecido = objeto("Telefono", *suelo + Vec3(0, 0.5f, 0), true);
  ObjetoEnElCamino* apagado = objeto("Radio", {-4, -1.2f, 23}, false);  // on the stair
  j.enemigo->Ruido(mesa, EN_Enemigo::EventoEspecial::Nulo);
  ASSERT_EQ(j.enemigo->estadoActual, Estado::Persecucion);
  float porLaEscalera = 1e9f;
  ASSERT_TRUE(j.c.until(
      [&] {
        porLaEscalera = std::min(porLaEscalera, plano(j.pos(), apagado->transform().position()));
        return ofrecido->usos > 0;
      },
      60))
      << "it never reached the object";
  EXPECT_LT(porLaEscalera, 1.0f) << "it passed the object on the stair";
  EXPECT_EQ(apagado->usos, 0);
  EXPECT_LT(plano(j.pos(), *suelo), 1.2f);
  j.c.frames(120);
  EXPECT_EQ(ofrecido->usos, 1) << "used up after one use";
  EXPECT_TRUE(j.enemigo->agente->isStopped) << "stopped to attack it";
  int usados = 0;
  for (const auto& e : engine::Journal::entries())
    if (e.event == Eventos::ObjetoUsadoPorEnemigo) {
      ++usados;
      EXPECT_EQ(e.object, "Enemigo @ Telefono");
    }
  EXPECT_EQ(usados, 1);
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
