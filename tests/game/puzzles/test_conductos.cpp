// Vents on the puzzle fixture: the grate's five shifts and its fall, the hatch's fill (half-way push
// once in its life, one completion per fill that carries the player through the vent once), looking
// away, the duct volume, and the duct button that fills only under a finger.
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/CD_Conducto.h"
#include "game/puzzles/CD_Conducto_Fantasma.h"
#include "game/puzzles/CD_Teletransportar.h"
#include "game/puzzles/UI_Conducto.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Assembles vent pieces from bare components and watches them over simulated time. The hatch has a
// fixture of its own because two tests share its setup, while the other tests build what they need
// in place. Input arrives through pulsar or pointer events, and time moves only through step and
// seconds, so each fill or fall is read at a chosen moment. Expected fills follow from Speed,
// taken as the share of the circle filled per second.
class Conductos : public PuzzleTest {};

TEST_F(Conductos, FivePushesShiftTheGrateAndTheSixthThrowsIt) {
  engine::SceneObject& o = make("Rejilla");
  o.transform().setPosition({0, 1.8f, 1.2f});
  auto& caja = o.addComponent<engine::BoxCollider>();
  caja.isTrigger = true;
  auto& cuerpo = o.addComponent<engine::RigidBody>();
  // Kinematic and without gravity, the grate moves by its pushes alone. The sixth push reverses
  // both settings and hands it over to physics.
  cuerpo.isKinematic = true;
  cuerpo.useGravity = false;
  engine::SceneObject& fisico = make("Fisico", &o);
  fisico.addComponent<engine::BoxCollider>();
  auto& rejilla = o.addComponent<CD_Conducto>();
  rejilla.colliderFisico = &fisico;
  rejilla.rigibody = &cuerpo;
  rejilla.boxCollider = &caja;
  // Each push adds this offset once: from z 1.2 the third push gives 1.14 and the fifth 1.10.
  rejilla.cambioPosicion = {0, 0, -0.02f};
  step();
  EXPECT_TRUE(rejilla.VisibleParaMano);
  for (int i = 1; i <= 5; ++i) {
    pulsar(rejilla);
    EXPECT_NEAR(o.transform().position().z, 1.2f - 0.02f * static_cast<float>(i), 1e-4);
  }
  EXPECT_FALSE(rejilla.Caido());
  pulsar(rejilla);
  EXPECT_TRUE(rejilla.Caido());
  EXPECT_FALSE(cuerpo.isKinematic);
  EXPECT_TRUE(cuerpo.useGravity);
  // The child with the physical collider changes layer at the moment of the fall, not at the
  // landing.
  EXPECT_EQ(fisico.layer(), engine::Layers::nameToLayer(ES_Tags::Fantasma));
  EXPECT_FALSE(rejilla.VisibleParaMano);
  EXPECT_TRUE(caja.isTrigger);
  // Straight after the sixth push the box is still a trigger. The wait covers the fall, after
  // which it has turned solid and the metal sound has played.
  seconds(0.35);
  EXPECT_FALSE(caja.isTrigger) << "solid once landed";
  EXPECT_EQ(suena("metal_1"), 1);
  const int pasos = rejilla.Pasos();
  pulsar(rejilla);
  EXPECT_EQ(rejilla.Pasos(), pasos) << "a seventh push does nothing";
  // The throwing push is logged as a fall and not as a push, so six effective pushes give 5 and 1.
  EXPECT_EQ(veces(Eventos::RejillaEmpujada), 5);
  EXPECT_EQ(veces(Eventos::RejillaCaida), 1);
}

class Trampilla : public PuzzleTest {
 protected:
  Trampilla() {
    engine::SceneObject& o = make("Trampilla");
    o.transform().setPosition({0, 1.8f, 1.2f});
    o.addComponent<engine::BoxCollider>().size = Vec3(0.6f);
    p1 = &make("P1");
    p1->transform().setPosition({0, 1.9f, 1.2f});
    p2 = &make("P2");
    p2->transform().setPosition({0, 3.0f, 1.2f});
    salida = &make("Salida");
    salida->transform().setPosition({4, 1.08f, -3});
    // The exit is turned by 90 degrees so that the test can tell whether the player takes its
    // heading as well as its position.
    salida->transform().setEulerAngles({0, 90, 0});
    circulo = &make("Circulo").addComponent<engine::Image>();
    trampilla = &o.addComponent<CD_Teletransportar>();
    trampilla->Nombre = "Trampilla";
    trampilla->jugador = objeto("Jugador").getComponent<JG_Jugador>();
    trampilla->puntoFinal = salida;
    // P1 is only 0.1 above the hatch and serves the half-way push, while P2, at height 3, is where
    // the final push ends.
    trampilla->point1 = p1;
    trampilla->point2 = p2;
    trampilla->circulo = circulo;
    // At 0.5 per second the circle is half full after 1 s and full after 2 s.
    trampilla->Speed = 0.5f;
    trampilla->completed.addListener([this] { ++completados; });
    step();
  }
  CD_Teletransportar* trampilla = nullptr;
  engine::SceneObject* p1 = nullptr;
  engine::SceneObject* p2 = nullptr;
  engine::SceneObject* salida = nullptr;
  engine::Image* circulo = nullptr;
  int completados = 0;
};

TEST_F(Trampilla, AFillCompletesOnceAndCarriesThePlayerThroughTheVentOnce) {
  pulsar(*trampilla);
  EXPECT_TRUE(circulo->enabled());
  // 0.95 s gives a fill of about 0.475, just short of half, so ZeroPush still stands. The next 0.1
  // s brings it to about 0.525, which clears the flag and lifts the hatch.
  seconds(0.95);
  EXPECT_TRUE(trampilla->ZeroPush);
  seconds(0.1);
  EXPECT_FALSE(trampilla->ZeroPush) << "half full after 1 s";
  EXPECT_GT(trampilla->transform().position().y, 1.8f);
  // About 2.05 s in all, just past a full circle.
  seconds(1);
  EXPECT_EQ(completados, 1);
  EXPECT_FALSE(circulo->enabled());
  // Long enough for the final push to run its many frames, so an event raised on each of them
  // would show in the count.
  seconds(2.5);
  EXPECT_EQ(completados, 1) << "once per fill, not on every frame of the final push";
  EXPECT_EQ(veces(Eventos::ConductoCruzado), 1);
  const Vec3 jugador = objeto("Jugador").transform().position();
  EXPECT_NEAR(jugador.x, 4, 0.05f);
  EXPECT_NEAR(jugador.z, -3, 0.05f);
  EXPECT_NEAR(objeto("Jugador").transform().eulerAngles().y, 90, 0.5f);
  EXPECT_EQ(suena("cerrar_compuerta"), 0) << "its sound is long over";
  EXPECT_FALSE(trampilla->ready);
  EXPECT_NEAR(trampilla->transform().position().y, 3.0f, 0.01f);
}

TEST_F(Trampilla, LookingAwayStopsTheFillAndKeepsItsValue) {
  pulsar(*trampilla);
  seconds(0.5);
  const float antes = trampilla->Relleno();
  // Half a second fills about 0.25. Without this floor, a fill that never began would pass the
  // later comparison with its kept value.
  ASSERT_GT(antes, 0.2f);
  // Half a turn puts the hatch behind the player, and two frames let it notice.
  objeto("Jugador").transform().setEulerAngles({0, 180, 0});
  step(2);
  EXPECT_FALSE(trampilla->ready);
  EXPECT_FALSE(circulo->enabled());
  objeto("Jugador").transform().setEulerAngles({0, 0, 0});
  seconds(0.5);
  EXPECT_NEAR(trampilla->Relleno(), antes, 0.01f) << "no restart without a press";
  pulsar(*trampilla);
  seconds(0.2);
  EXPECT_GT(trampilla->Relleno(), antes);
}

TEST_F(Conductos, InsideTheDuctVolumeTheFirstEnemyCannotSeeThePlayer) {
  EN_Enemigo& enemigo = *objeto("Enemigo").getComponent<EN_Enemigo>();
  engine::SceneObject& vision = make("Vision enemigo");
  EN_Vision& ojos = vision.addComponent<EN_Vision>();
  // The enemy gets eyes made by this test, so that their _perderDeVista can be read directly.
  enemigo.vision = &ojos;
  engine::SceneObject& o = make("Conducto");
  o.transform().setPosition({0, 1, 3});
  auto& volumen = o.addComponent<engine::BoxCollider>();
  volumen.isTrigger = true;
  // Centred on (0, 1, 3), the volume spans z from 2 to 4. The player's z of 3 is inside it and the
  // later -2 is well outside.
  volumen.size = {2, 2, 2};
  o.addComponent<CD_Conducto_Fantasma>().enemigo = &enemigo;
  step();
  ASSERT_FALSE(ojos._perderDeVista);
  auto* cc = objeto("Jugador").getComponent<engine::CharacterController>();
  // The controller is off while the position is written and on again before the step, so that the
  // volume meets the player at the new place.
  cc->setEnabled(false);
  objeto("Jugador").transform().setPosition({0, 1.08f, 3});
  cc->setEnabled(true);
  step(2);
  EXPECT_TRUE(ojos._perderDeVista);
  cc->setEnabled(false);
  objeto("Jugador").transform().setPosition({0, 1.08f, -2});
  cc->setEnabled(true);
  step(2);
  EXPECT_FALSE(ojos._perderDeVista);
}

TEST_F(Conductos, TheDuctButtonFillsOnlyWhileAFingerHoldsIt) {
  engine::SceneObject& o = make("Boton conducto");
  auto& imagen = o.addComponent<engine::Image>();
  engine::SceneObject& c = make("Circulo conducto");
  auto& circulo = c.addComponent<engine::Image>();
  circulo.fillAmount = 0;
  auto& boton = o.addComponent<UI_Conducto>();
  boton.circulo = &circulo;
  boton.Speed = 1;
  int llamadas = 0;
  boton.completado = [&] { ++llamadas; };
  step(5);
  EXPECT_FALSE(imagen.enabled()) << "hidden while not usable";
  // The finger state is set by hand while enVista is still false, to show that a held finger alone
  // does not fill a hidden button.
  boton._presionando = 1;
  seconds(0.5);
  EXPECT_EQ(circulo.fillAmount, 0) << "stays empty while hidden";
  boton.enVista = true;
  engine::PointerEventData evento;
  boton.onPointerDown(evento);
  seconds(0.5);
  EXPECT_TRUE(imagen.enabled());
  EXPECT_GT(circulo.fillAmount, 0.4f);
  boton.onPointerUp(evento);
  const float alSoltar = circulo.fillAmount;
  seconds(1);
  EXPECT_EQ(circulo.fillAmount, alSoltar) << "no finger, no fill";
  boton.onPointerDown(evento);
  // At Speed 1 this hold adds 0.7 to the roughly 0.5 kept from the first one. Neither hold fills
  // the circle alone, so the call shows that the fill resumes where it stopped.
  seconds(0.7);
  EXPECT_EQ(llamadas, 1);
}

}  // namespace
