// The examine close-up reached the way a player reaches it: the hand key on the object in view starts
// it, the leave key (routed to the item in use) ends it. The pose in front of the camera, the turn by
// whole axis values, the player held still, the layers and parent given back, and a catch ending it.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "game/core/Eventos.h"
#include "game/interaction/EJ_Observar.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Controlador.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "tests/game/interaction/EscenaFixture.h"

namespace {

// Puts a player with working sight in front of one photo, so the tests can start the close-up by
// key or by a direct call and watch it through the camera, the holder and the journal.
class ObservarTest : public EscenaTest {
 protected:
  ObservarTest() {
    controles = &make("Controles").addComponent<ES_Controles>();
    floor();
    // The callback runs while the player is being built, with camera, root and motor already there
    // to be wired together.
    jugador = player({0, kDePie, 0}, false, [this](Player& p) {
      vision = &p.camera->addComponent<JG_Vision>();
      p.camera->addComponent<JG_Controlador>().vision = vision;
      raiz = &p.root->addComponent<JG_Jugador>();
      raiz->fp_Controller = p.motor;
      raiz->camaraJugador = p.camera->getComponent<engine::Camera>();
    });

    // A photo on a stand 1.5 m ahead at eye height, its model on the Default layer.
    estante = &make("Estante");
    estante->transform().setPosition({0, 1.8f, 1.5f});
    engine::SceneObject& o = make("Foto", estante);
    // Filled in while inactive, so the photo wakes with its texts and poses set.
    o.setActive(false);
    o.transform().setLocalPosition({0, 0, 0});
    o.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.05f};
    modelo = &make("Modelo", &o);
    foto = &o.addComponent<EJ_Observar>();
    foto->observacion = "Una foto vieja";
    // Together with distancia this puts the photo 0.3 + 0.2 = 0.5 m in front of the camera, the
    // figure the first test checks.
    foto->posicionObjetivo = {0, 0, 0.3f};
    foto->distancia = 0.2f;
    foto->rotacionObjetivo = {0, 180, 0};
    o.setActive(true);
    // The player's sight needs frames to find the photo, and the first test expects it in view
    // from its first line.
    step(2);
  }
  // The key is down for one frame. The release is not followed by a step, so it takes effect in
  // the next frame the caller runs.
  void pulsar(const char* tecla) {
    key(tecla, true);
    step();
    key(tecla, false);
  }
  // In the camera's own space, so the expected pose does not depend on where the player stands or
  // looks.
  engine::Vec3 enCamara() const {
    return jugador.camera->transform().inverseTransformPoint(foto->transform().position());
  }

  ES_Controles* controles = nullptr;
  Player jugador;
  JG_Vision* vision = nullptr;
  JG_Jugador* raiz = nullptr;
  engine::SceneObject* estante = nullptr;
  engine::SceneObject* modelo = nullptr;
  EJ_Observar* foto = nullptr;
};

TEST_F(ObservarTest, TheHandKeyStartsItTheLeaveKeyEndsItAndEverythingComesBack) {
  // Fatal, unlike the other checks: with no photo in view the key presses would have nothing to
  // act on.
  ASSERT_EQ(vision->ElementoEnVista(), foto);
  EXPECT_TRUE(foto->VisibleParaMano) << "the hand button lights for it";
  const engine::Vec3 antes = foto->transform().position();

  pulsar(ES_Controles::Teclas{}.recoger.c_str());
  EXPECT_TRUE(foto->enProceso);
  EXPECT_EQ(cartera->ElementoEnUso(), foto);
  // While the photo is in use, leaving is the one action on offer; the default list must be back
  // after the leave key.
  EXPECT_EQ(IT_Interactivo::acciones, std::vector<Accion>{Accion::Salir});
  EXPECT_EQ(modelo->layer(), engine::Layers::nameToLayer(EJ_Observar::kCapaExamen));
  seconds(1);
  EXPECT_NEAR(glm::distance(enCamara(), engine::Vec3(0, 0, 0.5f)), 0, 0.01) << "posicionObjetivo plus distancia";
  EXPECT_EQ(pista(), "Una foto vieja");
  EXPECT_FALSE(jugador.motor->canControl);
  // Walking keys do nothing; a second start is ignored.
  key("W", true);
  seconds(0.5);
  key("W", false);
  EXPECT_NEAR(glm::distance(jugador.position(), engine::Vec3(0, kDePie, 0)), 0, 0.01);
  pulsar(ES_Controles::Teclas{}.recoger.c_str());
  EXPECT_EQ(veces(Eventos::Examinado), 1);

  pulsar(ES_Controles::Teclas{}.salir.c_str());
  // Two flags with different spans: observando drops at once, while enProceso stays true until the
  // photo is back in its place. Control, holder, hint and parent are already given back on this
  // first frame.
  EXPECT_FALSE(foto->observando);
  EXPECT_TRUE(jugador.motor->canControl) << "free from the first frame of the return";
  EXPECT_EQ(cartera->ElementoEnUso(), nullptr);
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);
  EXPECT_EQ(pista(), "");
  EXPECT_EQ(foto->transform().parent(), &estante->transform());
  seconds(2);
  EXPECT_FALSE(foto->enProceso);
  // Measured in world space after the parent was restored, so a local pose applied under the wrong
  // parent would show here.
  EXPECT_NEAR(glm::distance(foto->transform().position(), antes), 0, 0.002);
  EXPECT_EQ(modelo->layer(), 0);
  EXPECT_EQ(veces(Eventos::ExamenTerminado), 1);
}

TEST_F(ObservarTest, TheModelKeepsTheExamineLayerOnItsWayBackUnlessTheQuickChangeIsSet) {
  const int capaExamen = engine::Layers::nameToLayer(EJ_Observar::kCapaExamen);
  // Both rounds use the same photo, so the first has to finish completely, which the last two
  // checks confirm, before the second can start.
  for (bool rapido : {false, true}) {
    SCOPED_TRACE(rapido);
    foto->cambioRapido = rapido;
    foto->Interaccionar(Accion::Recoger, false);
    seconds(1);
    controles->Click(Accion::Salir, false);
    step();
    EXPECT_TRUE(foto->enProceso);
    // One frame into the return: the quick change has already restored the layer, the ordinary one
    // waits until the photo arrives.
    EXPECT_EQ(modelo->layer(), rapido ? 0 : capaExamen);
    seconds(2);
    EXPECT_FALSE(foto->enProceso);
    EXPECT_EQ(modelo->layer(), 0);
  }
}

TEST_F(ObservarTest, AHeldAxisTurnsTheModelAboutItsAxisAtTheRotationSpeed) {
  foto->Interaccionar(Accion::Observar, false);
  seconds(1);
  const engine::Quat antes = modelo->transform().localRotation();
  key("D", true);
  seconds(0.5);
  key("D", false);
  step();
  const engine::Quat despues = modelo->transform().localRotation();
  // Half a second at 100 degrees a second is 50. One frame turns 1.67 degrees, so the margin of
  // 2.5 covers one frame more or less at the key's edges, not two.
  EXPECT_NEAR(engine::math::angleBetween(antes, despues), 50, 2.5) << "100 degrees a second";
  // The inverse goes on the left to give the turn in the model's own frame; the other order would
  // give the axis in its parent's. The sign is ignored, as either direction of turn is allowed.
  const engine::Vec3 eje = glm::axis(glm::inverse(antes) * despues);
  EXPECT_NEAR(std::abs(eje.y), 1, 1e-3) << "about its own y only";
}

// The block arrives half a second in, with no leave key pressed. It must free the holder within a
// frame and still let the photo travel home and get its parent back.
TEST_F(ObservarTest, ACatchEndsTheCloseUp) {
  foto->Interaccionar(Accion::Recoger, false);
  seconds(0.5);
  raiz->Bloquear(MotivoBloqueo::Captura);
  step();
  EXPECT_FALSE(foto->observando);
  EXPECT_EQ(cartera->ElementoEnUso(), nullptr);
  seconds(2);
  EXPECT_FALSE(foto->enProceso);
  EXPECT_EQ(foto->transform().parent(), &estante->transform());
}

}  // namespace
