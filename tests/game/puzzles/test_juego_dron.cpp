// The drone in the main building: the blocking volume at the stair's foot keeps it level while it is
// inside, and a drive that ends in the store behind the welded gate, where the player cannot follow,
// puts the drone back where that drive began, with the key its magnet holds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/DR_Iman.h"
#include "tests/game/puzzles/JuegoPuzles.h"
#include "tests/game/puzzles/Piloto.h"

namespace {

using engine::Vec3;

class JuegoDron : public JuegoPuzlesTest {
 protected:
  void SetUp() override {
    cargar(ES_EstadoJuego::Dificultad::Extremo);  // five puzzles: the drone is in play
    dron = &componente<DR_Dron>("PuertaFinal/Puzle5/Dron");
  }
  // Set down on the basement floor at `en`, facing `yaw`, and driven from there.
  void manejarDesde(const Vec3& en, float yaw) {
    dron->transform().setPosition(en);
    dron->transform().setEulerAngles({0, yaw, 0});
    frames(30);
    dron->Interaccionar(Accion::Manejar, false);
    frames(1);
    ASSERT_TRUE(dron->Usando());
  }
  void accion(Accion a, bool seSolto) { dron->Interaccionar(a, seSolto); }
  // Stands the player at `en` (on the basement floor) looking at `punto`.
  void jugadorMirando(const Vec3& en, const Vec3& punto) {
    JG_Jugador* j = world().findObjectOfType<JG_Jugador>();
    auto* cc = j->object().getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    j->transform().setPosition(en);
    cc->setEnabled(true);
    engine::Transform& camara = j->camaraJugador->object().transform();
    for (int i = 0; i < 3; ++i) {
      const Vec3 d = punto - camara.position();
      j->transform().setEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      j->transform().child(0).setLocalEulerAngles({-glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))), 0, 0});
    }
  }

  DR_Dron* dron = nullptr;
};

TEST_F(JuegoDron, AtTheStairsFootItIsKeptLevelWhileInsideTheBlockingVolume) {
  manejarDesde({-4, -3.4f, 29}, 180);  // in the basement, facing the stair
  const int libre = dron->rigidbody->constraints;
  EXPECT_FALSE(dron->EnZonaBloqueo());
  accion(Accion::Acelerar, false);
  ASSERT_TRUE(hasta([&] { return dron->EnZonaBloqueo(); }, 5)) << "driven into the volume";
  EXPECT_EQ(dron->rigidbody->constraints, engine::kFreezeRotationX | engine::kFreezeRotationZ);
  accion(Accion::Acelerar, true);
  for (int i = 0; i < 30 && dron->EnZonaBloqueo(); ++i) {
    EXPECT_EQ(dron->rigidbody->constraints, engine::kFreezeRotationX | engine::kFreezeRotationZ);
    EXPECT_GT(dron->transform().up().y, 0.999f) << "level, frame " << i;
    frames(1);
  }
  accion(Accion::Frenar, false);
  ASSERT_TRUE(hasta([&] { return !dron->EnZonaBloqueo(); }, 5)) << "backed out of it";
  accion(Accion::Frenar, true);
  frames(1);
  EXPECT_EQ(dron->rigidbody->constraints, libre);
}

// Each way a drive ends: the player leaves it, or a catch ends it for him.
class DronVaradoTras : public JuegoDron, public ::testing::WithParamInterface<bool> {};

TEST_P(DronVaradoTras, TheWeldedGateADriveEndingInTheStoreBringsTheDroneBackWithItsKey) {
  const bool porCaptura = GetParam();
  auto& llave = componente<DR_Llave>("Sotano/LlaveTrastero/Llave del trastero");
  JG_Jugador* jugador = world().findObjectOfType<JG_Jugador>();
  jugador->Esconder(MotivoEscondido::Escena);  // the enemies leave him to it
  const Vec3 inicio{-10, -3.4f, 29};
  // He stands before the gate and drives the drone he set down at his feet.
  jugadorMirando({-8.7f, -3.5f + 1.08f, 29}, inicio);
  manejarDesde(inicio, 270);  // facing the store
  const Vec3 dejado = dron->transform().position();
  accion(Accion::Acelerar, false);
  ASSERT_TRUE(hasta([&] { return dron->iman->llaveEnIman; }, 10)) << "under the gate to the key";
  ASSERT_TRUE(hasta([&] { return dron->transform().position().x < -14.5f; }, 5)) << "on into the store";
  accion(Accion::Acelerar, true);
  frames(10);
  ASSERT_TRUE(dron->FueraDeAlcance());
  if (porCaptura)
    dron->DejarDeManejar();  // what the player's catch does first
  else
    accion(Accion::Salir, false);
  frames(1);
  EXPECT_FALSE(dron->Usando());
  EXPECT_LT(glm::distance(dron->transform().position(), dejado), 0.05f) << "back where the drive began";
  EXPECT_EQ(veces(Eventos::DronDevuelto), 1);
  frames(60);
  EXPECT_LT(glm::distance(dron->transform().position(), dejado), 0.1f) << "and lying still there";
  EXPECT_FALSE(dron->FueraDeAlcance());
  EXPECT_TRUE(dron->iman->llaveEnIman) << "the key came with it";
  // Within the player's reach again: he looks down at it and his hand takes the key off the magnet.
  Piloto piloto(*run_);
  ASSERT_TRUE(piloto.mirar(*dron)) << "in view";
  ES_Controles::controles->Click(Accion::Recoger, false);
  ES_Controles::controles->Click(Accion::Recoger, true);
  frames(1);
  EXPECT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), &llave);
}

INSTANTIATE_TEST_SUITE_P(JuegoDron, DronVaradoTras, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Captura" : "Salir"; });

TEST_F(JuegoDron, ADriveEndingOutsideTheStoreLeavesTheDroneWhereItIs) {
  manejarDesde({-4, -3.4f, 31}, 90);  // across the basement, east
  accion(Accion::Acelerar, false);
  frames(90);
  accion(Accion::Acelerar, true);
  frames(150);  // eased to a stop
  const Vec3 aqui = dron->transform().position();
  ASSERT_GT(aqui.x, -3.0f);
  accion(Accion::Salir, false);
  frames(30);
  EXPECT_LT(glm::distance(dron->transform().position(), aqui), 0.1f);
  EXPECT_EQ(veces(Eventos::DronDevuelto), 0);
}

}  // namespace
