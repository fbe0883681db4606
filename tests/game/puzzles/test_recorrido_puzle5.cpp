// Puzzle 5 played end to end through input only, on the difficulty that asks for five puzzles: the
// drone driven under the welded gate to the storeroom key and back, the key taken off its magnet, the
// gun case opened, the shotgun loaded and the padlocked door's chain shot. By keys, and by touch with
// the on-screen driving buttons.
#include <cmath>

#include "game/core/Eventos.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/DR_Llave.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_CajaArma.h"
#include "game/puzzles/PZ_5_Puerta.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "game/puzzles/TironHueso.h"
#include "tests/game/puzzles/Recorrido.h"

namespace {

// The main building on the difficulty that asks for five puzzles, the enemy looking past the player:
// these runs are about puzzle 5.
class RecorridoExtremo : public RecorridoTest {
 protected:
  void SetUp() override {
    cargar(ES_EstadoJuego::Dificultad::Extremo);
    piloto_ = std::make_unique<Piloto>(*run_);
    for (EN_Vision* vision : world().findObjectsOfType<EN_Vision>())
      vision->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  }
};
class RecorridoPuzle5 : public RecorridoExtremo, public ::testing::WithParamInterface<bool> {};

TEST_P(RecorridoPuzle5, FromTheHallTheDroneFetchesTheKeyAndTheShotgunBreaksThePadlock) {
  piloto().tactil(GetParam());
  PZ_Puerta_Final& salida = *PZ_Puerta_Final::puerta_Final;
  ASSERT_EQ(salida.PuzlesTotales(), 5);
  const int antes = salida.puzles_Desbloqueados;
  ASSERT_TRUE(jugarPuzle5()) << fallo_;
  EXPECT_EQ(salida.puzles_Desbloqueados, antes + 1) << "one more puzzle counted on the exit door";
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Puerta del candado @ puzzle 5"});
  EXPECT_EQ(veces(Eventos::DronTomado), 1);
  EXPECT_EQ(veces(Eventos::LlaveEnIman), 1);
  EXPECT_EQ(veces(Eventos::DronDejado), 1);
  EXPECT_EQ(veces(Eventos::CajaAbierta), 1);
  EXPECT_EQ(veces(Eventos::ArmaCargada), 1);
  EXPECT_EQ(veces(Eventos::Disparo), 1) << "one shot, at the chain";
  EXPECT_EQ(veces(Eventos::CadenaRota), 1);
  EXPECT_EQ(veces(Eventos::CandadoRoto), 1);
  EXPECT_EQ(eventos(Eventos::Recogido), (std::vector<std::string>{"Dron", "Llave del trastero", "Escopeta"}));
  const DR_Dron& dron = *world().findObjectOfType<DR_Dron>(true);
  EXPECT_GT(dron.transform().position().x, -12) << "the drone was brought back out from under the gate";
}

// The first enemy knocked down by a shot at its bones, by keys: its body goes limp, the bone is pulled
// along the shot, and the padlock still waits for its own shot.
TEST_F(RecorridoExtremo, TheShotgunKnocksTheFirstEnemyDown) {
  ASSERT_TRUE(armarse()) << fallo_;
  ASSERT_TRUE(derribarEnemigo()) << fallo_;
  EXPECT_EQ(veces(Eventos::Disparo), 1);
  EXPECT_EQ(veces(Eventos::Derribado, "Enemigo"), 1);
  EXPECT_TRUE(world().findObjectOfType<EN_Ragdoll>()->ragdollActivo);
  EXPECT_NE(world().find(TironHueso::kNombreObjeto), nullptr) << "the bone's pull";
  EXPECT_EQ(veces(Eventos::CadenaRota), 0);
  EXPECT_FALSE(componente<PZ_5_Puerta>("PuertaFinal/Puzle5/Puerta del candado").Destruida());
}

// The view ray names the gun case on the bench, and once it is open the shotgun inside is the first thing
// the ray meets: both are used from in front of the bench.
TEST_F(JuegoPuzlesTest, TheGunCaseAndThenItsShotgunAreInViewFromInFrontOfTheBench) {
  cargar(ES_EstadoJuego::Dificultad::Extremo);
  JG_Vision& vision = *world().findObjectOfType<JG_Vision>();
  engine::SceneObject& ojo = world().createObject("Ojo");
  const auto mirarDesde = [&](engine::Vec3 desde, engine::Vec3 hacia) {
    ojo.transform().setPosition(desde);
    const engine::Vec3 d = hacia - desde;
    const float abajo = glm::degrees(std::atan2(-d.y, glm::length(engine::Vec2(d.x, d.z))));
    ojo.transform().setEulerAngles({abajo, glm::degrees(std::atan2(d.x, d.z)), 0});
    vision.ActualizarVision(ojo.transform());
    return vision.ElementoEnVista();
  };
  auto& caja = componente<PZ_5_CajaArma>("PuertaFinal/Puzle5/Caja del arma/Bisagra/Tapa");
  auto& arma = componente<PZ_5_Arma>("PuertaFinal/Puzle5/Escopeta");
  const engine::Vec3 ojos{-0.5f, -1.7f, 28};  // a standing player's eyes in front of the bench
  EXPECT_EQ(mirarDesde(ojos, caja.transform().position()), &caja);

  auto& llave = componente<DR_Llave>("Sotano/LlaveTrastero/Llave del trastero");
  llave.Interaccionar(Accion::Recoger, false);
  caja.Interaccionar(Accion::Recoger, false);
  ASSERT_TRUE(caja.Abierta());
  segundos(5.1);  // the lid turns up and back
  EXPECT_EQ(mirarDesde(ojos, arma.transform().position()), &arma);
}

INSTANTIATE_TEST_SUITE_P(Controles, RecorridoPuzle5, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Tactil" : "Teclas"; });

}  // namespace
