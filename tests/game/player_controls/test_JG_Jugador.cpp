// The player root: the locks, the catches (counted up to the last life, a driven drone let go), the
// revival placement and the vent move.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/navigation/NavObstacle.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/DR_Dron.h"
#include "tests/game/player_controls/PlayerFixture.h"

using engine::Vec3;

namespace {

// Puts a drone in the driven state, which only the drone's own driving sets. The holder tests the
// exact class, so the drone must be a DR_Dron itself: its flag is reached through a member pointer.
struct Conduccion : DR_Dron {
  // Naming the member through the derived class satisfies the access rule for protected members.
  // The resulting pointer still belongs to the base, so it can be applied to a plain DR_Dron.
  static void Conducir(DR_Dron& dron) { dron.*(&Conduccion::usando_) = true; }
};

// The constructor supplies the scene state and the holder. The player's own pointers, from root to
// punto, stay null until a test calls jugador().
class RootTest : public PlayerTest {
 protected:
  // Both components exist before any player is built, because the root registers its camera and
  // listener with the scene state.
  RootTest() {
    engine::SceneObject& escena = make("Escena");
    estado = &escena.addComponent<ES_EstadoEscena>();
    cartera = &escena.addComponent<IT_Cartera>();
  }
  // Adds the floor, then has the base fixture build the player and run the lambda, which attaches
  // the root, links it to the motor, look and camera, and keeps the parts that the tests inspect.
  Player jugador(Vec3 at = {0, kDePie, 0}) {
    floor();
    return player(at, true, [this](Player& p) {
      // The revival point differs from the default start in x, z and heading, so a placement that
      // did nothing would show.
      punto = &make("PuntoResucitacion");
      punto->transform().setPosition({-4, kDePie, 6});
      punto->transform().setEulerAngles({0, 135, 0});
      listener = &p.camera->addComponent<engine::AudioListener>();
      obstaculo = &p.root->addComponent<engine::NavObstacle>();
      root = &p.root->addComponent<JG_Jugador>();
      root->fp_Controller = p.motor;
      root->fp_CameraLook = p.look;
      root->camaraJugador = p.camera->getComponent<engine::Camera>();
      root->audioListener = listener;
      root->navMeshObstacle = obstaculo;
      root->puntoResucitacion = punto;
    });
  }
  ES_EstadoEscena* estado = nullptr;
  IT_Cartera* cartera = nullptr;
  JG_Jugador* root = nullptr;
  engine::AudioListener* listener = nullptr;
  engine::NavObstacle* obstaculo = nullptr;
  engine::SceneObject* punto = nullptr;
};

TEST_F(RootTest, RegistersItsCameraAndLocksWhatEachCallNames) {
  Player p = jugador();
  EXPECT_EQ(estado->camaraJugador.get(), p.camera->getComponent<engine::Camera>());
  EXPECT_EQ(estado->camaraPrincipal.get(), p.camera->getComponent<engine::Camera>());
  EXPECT_EQ(estado->audioListenerJugador.get(), listener);

  auto* camera = p.camera->getComponent<engine::Camera>();
  JG_Jugador* j = root;
  // The rows run in order on one player and check all four flags, so a call that touches more than
  // it names fails. The plain lock takes motor and look, the Cap variant leaves the look, and the
  // camera calls switch the listener as well.
  const struct {
    std::function<void()> call;
    bool motor, look, camera, listener;
  } cases[] = {
      {[j] { j->BloquearMovimiento(); }, false, false, true, true},
      {[j] { j->DesbloquearMovimiento(); }, true, true, true, true},
      {[j] { j->BloquearMovimientoCap(); }, false, true, true, true},
      {[j] { j->DesbloquearMovimientoCap(); }, true, true, true, true},
      {[j] { j->DesactivarCamara(); }, true, true, false, false},
      {[j] { j->ActivarCamara(); }, true, true, true, true},
  };
  for (const auto& c : cases) {
    c.call();
    step();
    EXPECT_EQ(p.motor->enabled(), c.motor);
    EXPECT_EQ(p.look->enabled(), c.look);
    EXPECT_EQ(camera->enabled(), c.camera);
    EXPECT_EQ(listener->enabled(), c.listener);
  }
  root->Obstaculo(false);
  EXPECT_FALSE(obstaculo->enabled());
  root->Obstaculo(true);
  EXPECT_TRUE(obstaculo->enabled());
}

// Each writer releases only its own reason; the motor runs while no reason holds, the look while
// none of those that take the look holds.
TEST_F(RootTest, LocksHoldByReasonAndEachWriterReleasesOnlyItsOwn) {
  Player p = jugador();
  step();
  using M = MotivoBloqueo;
  JG_Jugador* j = root;
  // The rows build on each other. Trampa, then a catch, holds two reasons; freeing Trampa leaves
  // Captura, and freeing that leaves none. Escalera taken twice goes with one release, so a reason
  // is held or not held, without a count.
  const struct {
    std::function<void()> call;
    bool motor, look;
    const char* what;
  } steps[] = {
      {[j] { j->Bloquear(M::Trampa); }, false, true, "trapped: he can still look"},
      {[j] { j->Es_Atacado(); }, false, false, "caught in the trap"},
      {[j] { j->Liberar(M::Trampa); }, false, false, "the trap lets go; the catch holds"},
      {[j] { j->Liberar(M::GiroMiedo); }, false, false, "a reason not held changes nothing"},
      {[j] { j->Liberar(M::Captura); }, true, true, "revived"},
      {[j] { j->Bloquear(M::GiroMiedo); }, false, true, "a fear turn"},
      {[j] { j->BloquearMovimiento(); }, false, false, "the drone taken meanwhile"},
      {[j] { j->Liberar(M::GiroMiedo); }, false, false, "the turn ends; the drone holds"},
      {[j] { j->DesbloquearMovimiento(); }, true, true, "the drone left"},
      {[j] { j->Bloquear(M::Escalera); }, false, true, "climbing"},
      {[j] { j->Bloquear(M::Escalera); }, false, true, "taken twice"},
      {[j] { j->Liberar(M::Escalera); }, true, true, "released once"},
  };
  for (const auto& c : steps) {
    c.call();
    EXPECT_EQ(p.motor->enabled(), c.motor) << c.what;
    EXPECT_EQ(p.look->enabled(), c.look) << c.what;
    // The query follows the motor and not the look: a trapped player counts as blocked although he
    // can still look round.
    EXPECT_EQ(root->MovimientoBloqueado(), !c.motor) << c.what;
  }
}

TEST_F(RootTest, EveryCatchCountsUntilTheLastLifeAndFreezesThePlayer) {
  Player p = jugador();
  step();
  JG_Jugador* j = root;
  const std::function<void()> entries[] = {[j] { j->Es_Atacado(); }, [j] { j->Es_Atacado2(); },
                                           [j] { j->Es_AtacadoOrl(); }};
  // The index i % 3 rotates the entry points, starting with Es_Atacado2 at i = 1. Eight catches
  // have to be enough to reach kCapturasMaximas, or the SinVidas check after the loop would fail.
  for (int i = 1; i <= 8; ++i) {
    root->DesbloquearMovimiento();
    // Set by hand so that the catch has something to clear; otherwise the check below could pass
    // on a flag that was already false.
    root->Reactivado = true;
    entries[i % 3]();
    EXPECT_EQ(estado->vidas, std::min(i, ES_EstadoEscena::kCapturasMaximas)) << "catch " << i;
    EXPECT_FALSE(root->Reactivado);
    EXPECT_FALSE(p.motor->enabled());
    EXPECT_FALSE(p.look->enabled());
  }
  EXPECT_TRUE(estado->SinVidas());
}

TEST_F(RootTest, ACatchStopsADrivenDroneInEitherSlot) {
  jugador();
  step();
  DR_Dron& dron = make("Dron").addComponent<DR_Dron>();
  IT_Recogible& llave = make("Llave").addComponent<IT_Recogible>();

  Conduccion::Conducir(dron);
  cartera->Asignar_ElementoEnUso(&dron);
  root->Es_Atacado();
  EXPECT_FALSE(dron.Usando());

  // The player has not been released since the first catch, so a further catch must let the drone
  // go even while he is held.
  Conduccion::Conducir(dron);
  // Empties the holder first, so that the drone is found in the carried slot and not through the
  // in-use slot filled earlier.
  cartera->Vaciar();
  cartera->Asignar_ElementoEnCartera(&dron);
  root->Es_AtacadoOrl();
  EXPECT_FALSE(dron.Usando()) << "carried";

  // The holder knows a drone only by its exact class.
  Conduccion::Conducir(dron);
  cartera->Vaciar();
  cartera->Asignar_ElementoEnCartera(&llave);
  root->Es_Atacado2();
  EXPECT_TRUE(dron.Usando()) << "not in the holder";
}

TEST_F(RootTest, TheRevivalPlacesThePlayerStandingAndWakesHimFourAndAHalfSecondsLater) {
  Player p = jugador();
  p.motor->crouccch();
  seconds(1.5);
  // Confirms that the capsule really shrank. Without this precondition, the height of 2 expected
  // after the placement would prove nothing.
  ASSERT_NEAR(p.capsule->height, 1, 0.01f);
  root->Es_Atacado();
  step();
  root->Recolocar_Y_Despertar();
  // Read before another frame runs, so the standing height is restored within the call and not
  // through the motor's gradual rise.
  EXPECT_FLOAT_EQ(p.capsule->height, 2);
  EXPECT_FALSE(p.motor->crouch);
  step(3);
  EXPECT_NEAR(glm::distance(p.position(), Vec3(-4, kDePie, 6)), 0, 1e-4f) << "the capsule took the new place";
  EXPECT_NEAR(p.root->transform().eulerAngles().y, 135, 1e-3f);
  EXPECT_FALSE(root->Reactivado);
  // With the 3 frames above this makes 267, or 4.45 s at 60 frames a second. The next 6 bring it
  // to 273, or 4.55 s, so the wake-up at 4.5 s is caught between the two checks.
  step(264);  // 4.45 s after the placement
  EXPECT_FALSE(root->Reactivado);
  step(6);
  EXPECT_TRUE(root->Reactivado);
  root->DesbloquearMovimiento();
  seconds(0.5);
  EXPECT_NEAR(p.position().y, kDePie, 0.02f) << "standing on the floor there";
}

TEST_F(RootTest, AVentMoveTurnsThePlayerToTheExitAndHidesHimForAWhile) {
  Player p = jugador();
  engine::SceneObject& escena = *world().find("Escena");
  escena.addComponent<ST_Audio>();
  Sonidos& sonidos = escena.addComponent<Sonidos>();
  // A generated clip needs no sound file, and 1.4 s is long enough for it to be still playing when
  // the sources are searched.
  sonidos.cerrar_compuerta = engine::AudioClip::synthesized("cerrar_compuerta", 1.4);
  engine::SceneObject& enemigo = make("Enemigo");
  EN_Vision& vista = enemigo.addComponent<EN_Vision>();
  enemigo.addComponent<EN_Enemigo>().vision = &vista;
  root->enemigo = enemigo.getComponent<EN_Enemigo>();
  // Starts out true so that its clearing, together with the end of the hiding, can be observed.
  vista._perderDeVista = true;
  engine::SceneObject& entrada = make("Entrada");
  entrada.transform().setPosition({1, 0.5f, 1});
  engine::SceneObject& salida = make("Salida");
  salida.transform().setPosition({8, kDePie, -3});
  // Three different angles show where each one goes: the yaw of 90 to the body, the pitch of 20 to
  // the head, and the roll of 15 is absent from the body.
  salida.transform().setEulerAngles({20, 90, 15});
  engine::SceneObject& otra = make("Otra");
  otra.transform().setPosition({-8, kDePie, 3});
  step(5);

  root->Recolocar_Conducto(&entrada, &salida);
  EXPECT_TRUE(root->_recolocando);
  EXPECT_TRUE(root->Escondido);
  EXPECT_TRUE(p.motor->enabled() && p.look->enabled()) << "locked and unlocked again";
  // Sent while _recolocando is still true. The player must arrive at the first exit, x = 8, and
  // not at x = -8.
  root->Recolocar_Conducto(&entrada, &otra);
  step();
  EXPECT_NEAR(glm::distance(p.position(), Vec3(8, kDePie, -3)), 0, 1e-3f) << "the second request is ignored";
  const Vec3 cuerpo = p.root->transform().eulerAngles();
  EXPECT_NEAR(cuerpo.y, 90, 1e-3f);
  EXPECT_NEAR(cuerpo.x, 0, 1e-3f);
  EXPECT_NEAR(cuerpo.z, 0, 1e-3f);
  EXPECT_NEAR(p.head->transform().localEulerAngles().x, 20, 1e-2f);
  // rotationY has the opposite sign to the head's pitch. If the look kept its old value, it would
  // turn the head away from the exit's pitch once it resumed.
  EXPECT_NEAR(p.look->rotationY, -20, 1e-2f) << "the look resumes from the head's pitch";

  // Returns the first source in the pool that is playing, or null. The cast gives both returns the
  // same pointer type, which the lambda's deduced return type requires.
  auto sonando = [] {
    for (int i = 0; i < ST_Audio::kFuentes; ++i)
      if (ST_Audio::audio->Fuente(i)->isPlaying()) return ST_Audio::audio->Fuente(i);
    return static_cast<engine::AudioSource*>(nullptr);
  };
  // With the earlier single frame this makes 22 frames since the request, about 0.37 s. Four more
  // reach about 0.43 s, so the sound and the end of _recolocando must fall in between.
  step(21);  // 0.37 s
  EXPECT_EQ(sonando(), nullptr);
  EXPECT_TRUE(root->_recolocando);
  step(4);
  engine::AudioSource* compuerta = sonando();
  ASSERT_NE(compuerta, nullptr);
  EXPECT_EQ(compuerta->clip, sonidos.cerrar_compuerta);
  EXPECT_EQ(compuerta->transform().position(), Vec3(1, 0.5f, 1)) << "from the entry";
  EXPECT_FALSE(root->_recolocando);
  // This reaches about 2.93 s after the request, and the 0.2 s below about 3.13 s. The hiding
  // therefore outlasts the move itself and ends between those two times.
  seconds(2.5);
  EXPECT_TRUE(root->Escondido);
  EXPECT_TRUE(vista._perderDeVista);
  seconds(0.2);
  EXPECT_FALSE(root->Escondido);
  EXPECT_FALSE(vista._perderDeVista);
}

}  // namespace
