// The drone: driving, its physics step, leaving, the blocking volumes, the magnet and the frozen picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/interaction/DR_Llave.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/DR_CongelarFotograma.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/DR_Iman.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Fixture with a drone driven through Interaccionar. The camera and magnet are children of the
// drone so they move with it, while the interference object stands alone in the scene. Camera and
// interference start inactive, so a case can tell that driving switched them on.
class Dron : public PuzzleTest {
 protected:
  Dron() {
    engine::SceneObject& o = make("Dron");
    o.setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
    o.transform().setPosition({6, 0.2f, -4});
    o.addComponent<engine::BoxCollider>().size = {0.4f, 0.2f, 0.4f};
    auto& body = o.addComponent<engine::RigidBody>();
    body.useGravity = false;
    dron = &o.addComponent<DR_Dron>();
    dron->velocidad = 2;
    dron->torque = 1.5f;
    // At 100 one physics step is expected to reach about the full velocidad of 2, so cases can
    // measure without waiting for a ramp.
    dron->s_Velocidad = 100;
    dron->s_Rotacion = 100;
    camaraDron = &make("CamaraDron", &o);
    camaraDron->setActive(false);
    dron->camara = camaraDron;
    interferencia = &make("Interferencia");
    interferencia->setActive(false);
    dron->canvasInterferencia = interferencia;
    imanObj = &make("Iman", &o);
    imanObj->transform().setLocalPosition({0, -0.15f, 0});
    dron->iman = &imanObj->addComponent<DR_Iman>();
    // The first frame runs after the references are wired, so the components start with them in
    // place.
    step();
    jugador = world().findObjectOfType<JG_Jugador>();
  }
  // Makes each frame as long as one fixed physics step, so a case can reason in physics steps
  // instead of frame time.
  void fisica(int pasos) { step(pasos, engine::Time::fixedDeltaTime()); }
  // seSolto false is a press and true a release. The extra frame makes this unsuitable where
  // physics steps are counted; those cases call Interaccionar directly.
  void accion(Accion a, bool seSolto = false) {
    dron->Interaccionar(a, seSolto);
    step();
  }
  engine::RigidBody& cuerpo() { return *dron->rigidbody.get(); }

  DR_Dron* dron = nullptr;
  engine::SceneObject* camaraDron = nullptr;
  engine::SceneObject* interferencia = nullptr;
  engine::SceneObject* imanObj = nullptr;
  JG_Jugador* jugador = nullptr;
};

TEST_F(Dron, TheSpeedEasesByItsSetting) {
  const struct {
    float s;
    float tras1;
  } casos[] = {{100, 2}, {50, 1}, {0, 0}};
  for (const auto& c : casos) {
    dron->s_Velocidad = c.s;
    accion(Accion::Acelerar, true);
    cuerpo().setVelocity(Vec3(0));
    dron->Interaccionar(Accion::Acelerar, true);
    // Back to rest first, then one physics step of forward input.
    dron->s_Velocidad = 100;
    // The release is eased at 100 because a low setting would leave speed over from the case
    // before, and the reading below must start at 0.
    fisica(1);
    dron->s_Velocidad = c.s;
    dron->Interaccionar(Accion::Acelerar, false);
    const float antes = dron->VelocidadActual();
    fisica(1);
    EXPECT_NEAR(antes, 0, 1e-5f) << c.s;
    // The tolerance is wide but keeps the cases apart: 1 + 0.35 is still below 2 - 0.35.
    EXPECT_NEAR(dron->VelocidadActual(), c.tras1, 0.35f) << c.s;
  }
}

TEST_F(Dron, ItTurnsOnlyWhileMovingAndTheOtherWayInReverse) {
  const struct {
    Accion avance;  // Salir: no forward input
    float signo;
  } casos[] = {{Accion::Acelerar, 1}, {Accion::Frenar, -1}, {Accion::Salir, 0}};
  for (const auto& c : casos) {
    // Two steps without forward input bring the drone to rest, which the Salir row needs since it
    // expects no yaw at all.
    dron->Interaccionar(Accion::Acelerar, true);
    fisica(2);
    if (c.avance != Accion::Salir) dron->Interaccionar(c.avance, false);
    dron->Interaccionar(Accion::MoverDerecha, false);
    fisica(1);
    // Multiplying by signo lets one comparison check direction and size: in reverse a yaw of -1
    // becomes 1 and passes, while +1 becomes -1 and fails.
    const float guinada = cuerpo().angularVelocity().y;
    if (c.signo == 0)
      EXPECT_NEAR(guinada, 0, 1e-4f);
    else
      EXPECT_GT(guinada * c.signo, 0.5f);
    dron->Interaccionar(Accion::MoverDerecha, true);
    dron->Interaccionar(c.avance == Accion::Salir ? Accion::Acelerar : c.avance, true);
  }
}

TEST_F(Dron, RollIsTakenOutEachPhysicsStep) {
  // The yaw of 30 turns the drone off the world axes, so the 20 degrees of roll are about its own
  // forward axis.
  cuerpo().setRotation(engine::math::euler(0, 30, 20));
  fisica(1);
  EXPECT_NEAR(Utilidades::Angulo(engine::math::eulerAngles(cuerpo().rotation()).z), 0, 0.5f);
}

TEST_F(Dron, DrivingTakesTheViewAndLeavingGivesItBackKeepingTheCarriedItem) {
  accion(Accion::Manejar);
  ASSERT_TRUE(dron->Usando());
  EXPECT_EQ(IT_Interactivo::acciones, DR_Dron::kAccionesManejo);
  EXPECT_TRUE(camaraDron->activeSelf());
  EXPECT_TRUE(interferencia->activeSelf());
  EXPECT_TRUE(jugador->MovimientoBloqueado());
  // The drone fills the in-use slot, not the carried one, so an item can reach the hand during the
  // drive and survive leaving it.
  EXPECT_EQ(cartera().ElementoEnUso(), dron);
  EXPECT_FALSE(ES_EstadoEscena::estadoEscena->audioListenerJugador->enabled());
  // Off the interactive layer while driven; leaving has to put the layer back or the drone could
  // not be picked out by that layer again.
  EXPECT_EQ(dron->object().layer(), 0);

  // Something reached the hand meanwhile: leaving keeps it there.
  auto& botella = item("Botella");
  cartera().Asignar_ElementoEnCartera(&botella);
  accion(Accion::Salir);
  EXPECT_FALSE(dron->Usando());
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);
  EXPECT_FALSE(camaraDron->activeSelf());
  EXPECT_FALSE(jugador->MovimientoBloqueado());
  EXPECT_TRUE(ES_EstadoEscena::estadoEscena->audioListenerJugador->enabled());
  EXPECT_EQ(cartera().ElementoEnUso(), nullptr);
  EXPECT_EQ(cartera().ElementoEnCartera(), &botella);
  EXPECT_EQ(dron->object().layer(), engine::Layers::nameToLayer(ES_Tags::Interactivo));
  EXPECT_EQ(veces(Eventos::DronTomado), 1);
  EXPECT_EQ(veces(Eventos::DronDejado), 1);
}

TEST_F(Dron, DrivingIsRefusedWhileTheHandsAreBusy) {
  tomar(item("Botella"));
  accion(Accion::Manejar);
  EXPECT_FALSE(dron->Usando());
}

TEST_F(Dron, ACatchWhileDrivingEndsTheDriveFirst) {
  accion(Accion::Manejar);
  // No frame runs between the catch and the checks, so the drive must be ended inside this call.
  jugador->Es_Atacado();
  EXPECT_FALSE(dron->Usando());
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);
  EXPECT_FALSE(camaraDron->activeSelf());
  EXPECT_EQ(cartera().ElementoEnUso(), nullptr);
}

TEST_F(Dron, ASteeringInputHeldThroughLeavingDoesNotTurnTheNextDrive) {
  accion(Accion::Manejar);
  accion(Accion::MoverDerecha);
  accion(Accion::Salir);  // the steering release is lost with its button
  accion(Accion::Manejar);
  // Read before any new input, so a turn left over from the last drive would show here.
  EXPECT_EQ(dron->EntradaGiro(), 0);
  // The drone turns only while moving, so without forward input a zero yaw would prove nothing.
  dron->Interaccionar(Accion::Acelerar, false);
  fisica(3);
  EXPECT_NEAR(cuerpo().angularVelocity().y, 0, 1e-4f);
}

TEST_F(Dron, ATopSpeedOfZeroLeavesThePoseFinite) {
  // A division by this top speed would give NaN or infinity, and either would spread into the
  // position checked below.
  dron->velocidad = 0;
  dron->Interaccionar(Accion::Acelerar, false);
  dron->Interaccionar(Accion::MoverDerecha, false);
  fisica(5);
  const Vec3 p = dron->transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(Dron, BlockingVolumesKeepItLevelOnlyWhileItIsInside) {
  // Both volumes are triggers, so the drone passes through them; the tag is the one thing that
  // tells the blocking one apart.
  auto zona = [&](const std::string& nombre, Vec3 en, bool bloquea) {
    engine::SceneObject& z = make(nombre);
    if (bloquea) z.setTag(ES_Tags::BloquearDron);
    z.transform().setPosition(en);
    auto& c = z.addComponent<engine::BoxCollider>();
    c.size = {2, 2, 2};
    c.isTrigger = true;
  };
  zona("Bloqueo", {6, 0.2f, 0}, true);
  // Along z the blocking volume spans -1 to 1 and this one -0.5 to 1.5. The drone comes from -4,
  // so it enters this one second, and that must not clear the blocked state.
  zona("Otra", {6, 0.2f, 0.5f}, false);  // overlapping, untagged
  const int libre = cuerpo().constraints;
  fisica(2);
  EXPECT_FALSE(dron->EnZonaBloqueo());
  // Driven through: in through the blocking volume, where the plain one overlaps it, and out.
  dron->Interaccionar(Accion::Acelerar, false);
  // Stops near z = 0.2, inside both volumes. The cap of 600 ends the loop if the drone gets stuck,
  // and the checks then fail instead of hanging.
  for (int i = 0; i < 600 && dron->transform().position().z < 0.2f; ++i) fisica(1);
  step();
  EXPECT_TRUE(dron->EnZonaBloqueo()) << "inside both";
  // Compared for equality rather than by mask, so yaw and the position axes must stay free and the
  // drone can still be driven out.
  EXPECT_EQ(cuerpo().constraints, engine::kFreezeRotationX | engine::kFreezeRotationZ);
  for (int i = 0; i < 600 && dron->transform().position().z < 3; ++i) fisica(1);
  step();
  EXPECT_FALSE(dron->EnZonaBloqueo()) << "cleared on leaving";
  EXPECT_EQ(cuerpo().constraints, libre);
}

TEST_F(Dron, AKeyNearTheMagnetSticksAndTheHandTakesItInsteadOfTheDrone) {
  auto& llave = llevable<DR_Llave>("LlaveDron", {6, 0.5f, -4});
  auto& iman = *dron->iman.get();
  iman.llave = &llave.object();
  iman.posicionLlave = {0, -0.05f, 0};
  tomar(item("Botella"));
  // The magnet hangs at height 0.2 - 0.15 = 0.05 and the key lies at 0.5, so the pull has to work
  // across 0.45.
  step();
  ASSERT_TRUE(iman.llaveEnIman);
  EXPECT_EQ(llave.transform().parent(), &imanObj->transform());
  EXPECT_NEAR(glm::distance(llave.transform().localPosition(), iman.posicionLlave), 0, 1e-4f);
  // As a trigger the stuck key does not push against the drone's body; it turns solid again once
  // taken.
  EXPECT_TRUE(llave.collider->isTrigger);

  // The pick-up is sent to the drone, which hands over the key while the magnet holds one.
  accion(Accion::Recoger);
  EXPECT_EQ(cartera().ElementoEnCartera(), &llave) << "the key, not the drone";
  EXPECT_FALSE(dron->_recodigo);
  EXPECT_FALSE(item("Botella")._recodigo) << "the bottle went back to the world first";
  EXPECT_FALSE(iman.llaveEnIman);
  EXPECT_EQ(iman.llave.get(), nullptr);
  EXPECT_FALSE(llave.collider->isTrigger);
}

TEST_F(Dron, SwitchingTheCameraOffMidFreezeLeavesTheNextDriveLive) {
  auto& camara = camaraDron->addComponent<engine::Camera>();
  camara.clearFlags = engine::CameraClear::SolidColor;
  camara.cullingMask = 0x7fff;
  auto& congelar = camaraDron->addComponent<DR_CongelarFotograma>();
  congelar.tiempoMaximoVariacion = 2;
  camaraDron->setActive(true);
  step();
  // Nothing leaves the previous picture on the target, which is what makes the view look frozen.
  ASSERT_EQ(camara.clearFlags, engine::CameraClear::Nothing) << "frozen at the start of the loop";
  camaraDron->setActive(false);
  // Checked without a frame in between: switching off must itself restore the settings. Otherwise
  // the next activation could take the frozen values for the live ones.
  EXPECT_EQ(camara.clearFlags, engine::CameraClear::SolidColor);
  EXPECT_EQ(camara.cullingMask, 0x7fff);
  camaraDron->setActive(true);
  step();
  bool vivo = false;
  for (int i = 0; i < 600 && !vivo; ++i) {
    step();
    // Both settings must be back in the same frame, since one alone would still show a wrong
    // picture.
    vivo = camara.clearFlags == engine::CameraClear::SolidColor && camara.cullingMask == 0x7fff;
  }
  EXPECT_TRUE(vivo) << "the live settings come back between freezes";
}

}  // namespace
