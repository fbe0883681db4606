// Hiding spots and their cameras on the fixed clock: one hide per click however often the player came
// and went, shared buttons that reach only the spot he stands at, the scare's timeline when he hid in
// sight, the second enemy throwing him out, and the spot camera's look, limits and hand-back.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/EC_Camara.h"
#include "game/interaction/EC_Collider.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "tests/game/interaction/EscenaFixture.h"

namespace {

// Plays hiding spots and their camera on small scenes built in code. In the first group the player
// is moved into a trigger box, physics steps let the spot notice him, and the tests then press the
// shared hide and leave buttons and read the spot's flags, events, sounds and journal entries. The
// enemy's sight flag, set before the press, decides whether a hide stays quiet or brings the
// scare. The second group switches a spot camera on and off and checks what it takes from the
// player's camera, listener and controls and what it gives back.
class EsconditeTest : public EscenaTest {
 protected:
  EsconditeTest() {
    // Enemies and buttons are made before any spot, because escondite() hands the buttons and the
    // eyes to each spot it builds.
    enemigo = &make("Enemigo").addComponent<EN_Enemigo>();
    vista = &make("Ojos").addComponent<EN_Vision>();
    enemigoOrl = &make("EnemigoOrl").addComponent<EN_EnemigoOrl>();
    ocultar = &boton("Esconderse");
    salir = &boton("Salir");
    // The player: a capsule with the presence tag and his root component.
    jugador = &make("Jugador");
    jugador->setTag(ES_Tags::PresenciaJugador);
    jugador->transform().setPosition(kLejos);
    jugador->addComponent<engine::CharacterController>();
    raiz = &jugador->addComponent<JG_Jugador>();
  }

  engine::Button& boton(const std::string& nombre) {
    engine::SceneObject& o = make(nombre);
    engine::Button& b = o.addComponent<engine::Button>();
    // Buttons start switched off, so one that is found on was shown by a spot.
    o.setActive(false);
    return b;
  }
  // A 2 m box of trigger at `en`, sharing the two buttons.
  EC_Collider& escondite(const std::string& nombre, engine::Vec3 en) {
    engine::SceneObject& o = make(nombre);
    // The spot is wired while its object is off, so it goes live with its volume, buttons and
    // listeners in place.
    o.setActive(false);
    o.transform().setPosition(en);
    auto& volumen = o.addComponent<engine::BoxCollider>();
    volumen.isTrigger = true;
    volumen.size = {2, 2, 2};
    make("Modelo", &o);
    EC_Collider& e = o.addComponent<EC_Collider>();
    e.hide = ocultar;
    e.Unhide = salir;
    e.vision = vista;
    // The spots of a test share these two counters, so a total of 1 also shows that no second spot
    // answered.
    e.Hide.addListener([this] { ++ocultado; });
    e.unhide.addListener([this] { ++mostrado; });
    o.setActive(true);
    return e;
  }
  // Moves the player as the scenes do: the controller off while the position is written.
  void ir(engine::Vec3 a) {
    auto* cc = jugador->getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador->transform().setPosition(a);
    cc->setEnabled(true);
    // Gives physics time to report the volume left and the one entered before the caller looks at
    // the buttons.
    step(2);
  }

  // Outside the spots' boxes, and at the height used inside them, so moves are level.
  static constexpr engine::Vec3 kLejos{20, 1.08f, 20};
  EN_Enemigo* enemigo = nullptr;
  EN_Vision* vista = nullptr;
  EN_EnemigoOrl* enemigoOrl = nullptr;
  engine::Button* ocultar = nullptr;
  engine::Button* salir = nullptr;
  engine::SceneObject* jugador = nullptr;
  JG_Jugador* raiz = nullptr;
  int ocultado = 0, mostrado = 0;
};

TEST_F(EsconditeTest, OneClickHidesOnceHoweverOftenThePlayerCameAndWent) {
  EC_Collider& cama = escondite("Cama", {0, 1, 0});
  // Five visits without a click. If each entry left another listener on the button, the first
  // press below would count several hides instead of one.
  for (int i = 0; i < 5; ++i) {
    ir({0, 1.08f, 0});
    EXPECT_TRUE(ocultar->object().activeSelf());
    ir(kLejos);
    EXPECT_FALSE(ocultar->object().activeSelf());
  }
  ir({0, 1.08f, 0});
  for (int ciclo = 0; ciclo < 3; ++ciclo) {
    SCOPED_TRACE(ciclo);
    // Clears the sounds noted so far, so the list after the press holds just what that press
    // played.
    silencio();
    ocultar->press();
    EXPECT_EQ(sonando(), (std::vector<Sonido>{{"agarrarObjeto_1", 0.15f}}));
    EXPECT_EQ(ocultado, ciclo + 1);
    EXPECT_TRUE(cama.Thump);
    EXPECT_FALSE(ocultar->object().activeSelf());
    EXPECT_TRUE(salir->object().activeSelf());
    step();
    salir->press();
    EXPECT_EQ(mostrado, ciclo + 1);
    EXPECT_FALSE(cama.Thump);
    EXPECT_FALSE(salir->object().activeSelf());
    // He still stands in the volume: walking out and back shows the hide button again.
    ir(kLejos);
    ir({0, 1.08f, 0});
  }
  // Three rounds give three entries; the visits that ended without a click wrote none.
  EXPECT_EQ(veces(Eventos::Escondido, "Cama"), 3);
  EXPECT_EQ(veces(Eventos::SalioDelEscondite, "Cama"), 3);
}

TEST_F(EsconditeTest, SharedButtonsReachOnlyTheSpotThePlayerStandsAt) {
  EC_Collider& cama = escondite("Cama", {0, 1, 0});
  // The boxes reach 1 m to each side, so these two cover x from -1 to 1 and from 5 to 7 and never
  // overlap.
  EC_Collider& armario = escondite("Armario", {6, 1, 0});
  ir({0, 1.08f, 0});
  ir({6, 1.08f, 0});
  ocultar->press();
  EXPECT_TRUE(armario.Thump);
  EXPECT_FALSE(cama.Thump);
  EXPECT_EQ(ocultado, 1);
  salir->press();
  EXPECT_FALSE(armario.Thump);
  EXPECT_EQ(mostrado, 1);
}

TEST_F(EsconditeTest, HidingUnseenHidesThePlayerUntilHeLeavesAndKeepsAHiddenFlagFromElsewhere) {
  EC_Collider& armario = escondite("Armario", {0, 1, 0});
  // The enemy has lost sight of him, so this hide counts as unseen.
  vista->_perdidoDeVista = true;
  ir({0, 1.08f, 0});
  ocultar->press();
  EXPECT_TRUE(raiz->Escondido);
  // Longer than the whole scare of the next test, which is over after about 6.4 seconds.
  seconds(7);
  EXPECT_TRUE(armario.Thump) << "no scare";
  EXPECT_FALSE(armario.ready);
  salir->press();
  EXPECT_FALSE(raiz->Escondido);

  // A level that hides the player for good keeps him hidden after a hide and leave.
  raiz->Esconder(MotivoEscondido::Dificultad);
  ir(kLejos);
  ir({0, 1.08f, 0});
  ocultar->press();
  salir->press();
  EXPECT_TRUE(raiz->Escondido);
}

TEST_F(EsconditeTest, HidingInSightBringsTheScareOnItsTimelineAndOneCatch) {
  EC_Collider& cama = escondite("Cama", {0, 1, 0});
  engine::SceneObject& figura = make("Figura");
  figura.setActive(false);
  engine::SceneObject& negro = make("Negro");
  negro.setActive(false);
  cama.Hespera = &figura;
  cama.blackBack = &negro;
  int sustos = 0, negros = 0;
  cama.killing.addListener([&] { ++sustos; });
  cama.Akilling.addListener([&] { ++negros; });
  vista->_perdidoDeVista = false;
  ir({0, 1.08f, 0});

  // The marks below count from the first press, not from the second hide a second later.
  const double t0 = engine::Time::time();
  ocultar->press();
  // He leaves and hides again within the wait: still one scare.
  seconds(1);
  salir->press();
  ir(kLejos);
  ir({0, 1.08f, 0});
  // If this hide started the wait again, the figure would come about a second late and miss the
  // check at 3.02.
  ocultar->press();
  // The small allowance keeps rounding in the summed clock from costing one step too many.
  auto hasta = [&](double s) {
    while (engine::Time::time() - t0 < s - 1e-6) step();
  };
  // Each change is checked just before and just after it is due: the figure at about 3 s, the
  // black at about 4.9 s, and the end of the black at about 6.4 s.
  hasta(2.95);
  EXPECT_FALSE(figura.activeSelf());
  hasta(3.02);
  EXPECT_TRUE(figura.activeSelf());
  EXPECT_TRUE(cama.ready);
  EXPECT_EQ(sonando().back(), (Sonido{"Bedscreamer", 0.15f}));
  hasta(4.85);
  EXPECT_FALSE(negro.activeSelf());
  EXPECT_TRUE(cama.Thump);
  hasta(4.92);
  EXPECT_TRUE(negro.activeSelf());
  EXPECT_FALSE(figura.activeSelf());
  EXPECT_FALSE(cama.Thump) << "thrown out";
  EXPECT_FALSE(cama.Ataca) << "the catch request is taken by a physics step";
  hasta(6.35);
  EXPECT_TRUE(negro.activeSelf());
  hasta(6.45);
  EXPECT_FALSE(negro.activeSelf());
  // He hid twice within the wait, yet each event fired once.
  EXPECT_EQ(sustos, 1);
  EXPECT_EQ(negros, 1);
}

TEST_F(EsconditeTest, TheSecondEnemysCatchThrowsThePlayerOut) {
  EC_Collider& armario = escondite("Armario", {0, 1, 0});
  ir({0, 1.08f, 0});
  ocultar->press();
  step();
  EXPECT_TRUE(armario.Thump);
  // Raised by hand once he is hidden; a single step has to be enough for the spot to react.
  enemigoOrl->_atacando = true;
  step();
  EXPECT_FALSE(armario.Thump);
  // Being thrown out raises the same event as the leave button.
  EXPECT_EQ(mostrado, 1);
}

// ---- The spot camera ----

class CamaraEsconditeTest : public EscenaTest {
 protected:
  CamaraEsconditeTest() {
    // The spot camera comes first in scene order, so the player's own view ray runs after it each frame.
    espia = &make("CamaraEscondite");
    // Left off here, because switching this object on and off is what the tests examine.
    espia->setActive(false);
    espia->transform().setPosition({0, 1, 0});
    espia->addComponent<engine::Camera>();
    camara = &espia->addComponent<EC_Camara>();
    camara->sensibilidad = 1;
    camara->suavidad = 10;
    engine::SceneObject& p = make("Jugador");
    p.setActive(false);
    engine::SceneObject& cam = make("Camara", &p);
    camaraJugador = &cam.addComponent<engine::Camera>();
    oidoJugador = &cam.addComponent<engine::AudioListener>();
    visionJugador = &cam.addComponent<JG_Vision>();
    motor = &p.addComponent<FP_Controller>();
    p.addComponent<FP_Input>().UseMobileInput = false;
    JG_Jugador& j = p.addComponent<JG_Jugador>();
    j.camaraJugador = camaraJugador;
    j.audioListener = oidoJugador;
    p.setActive(true);

    objetivo = &solid("Cuadro", {2, 1, 0}, {1, 1, 1});
    objetivo->addComponent<IT_Interactivo>().Nombre = "Cuadro";
  }
  void mirar(float dx, int cuadros) {
    for (int i = 0; i < cuadros; ++i) {
      // One event is pushed before each step, so every frame has its own movement to read.
      engine::Input::pushEvent(engine::InputEvent::mouseDelta({dx, 0}));
      step();
    }
  }

  engine::Camera* camaraJugador = nullptr;
  engine::AudioListener* oidoJugador = nullptr;
  JG_Vision* visionJugador = nullptr;
  FP_Controller* motor = nullptr;
  engine::SceneObject* objetivo = nullptr;
  engine::SceneObject* espia = nullptr;
  EC_Camara* camara = nullptr;
};

TEST_F(CamaraEsconditeTest, WhileOnItIsTheMainCameraTheListenerIsItsOwnAndTheViewRayFollowsIt) {
  camara->miradaInicial = {0, 90};  // facing +x, toward the picture
  espia->setActive(true);
  step(2);
  EXPECT_EQ(estado->camaraPrincipal.get(), espia->getComponent<engine::Camera>());
  EXPECT_FALSE(oidoJugador->enabled());
  EXPECT_EQ(visionJugador->ElementoEnVista(), objetivo->getComponent<IT_Interactivo>())
      << "the player's camera faces +z; the hiding view decides";

  // Stands for movement still held when he leaves. Both values must be zero as soon as the object
  // goes off, without a step, or he would walk on by himself.
  motor->inputX = 0.5f;
  motor->inputZ = 1;
  espia->setActive(false);
  EXPECT_EQ(motor->inputX, 0);
  EXPECT_EQ(motor->inputZ, 0);
  EXPECT_EQ(estado->camaraPrincipal.get(), camaraJugador);
  EXPECT_TRUE(oidoJugador->enabled());
}

TEST_F(CamaraEsconditeTest, LimitsHoldOnlyWhenBothBoundsAreFiniteAndTheLookCoastsAfterTheInput) {
  struct Caso {
    float minimo, maximo;
    bool limitado;
  };
  // One case with both bounds and two with one side open. In the last, 10 is a real bound, but the
  // view must still pass it because the other is missing.
  const Caso casos[] = {{-10, 10, true}, {-10, EC_Camara::kSinLimite, false}, {EC_Camara::kSinLimite, 10, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.maximo);
    camara->minimoX = c.minimo;
    camara->maximoX = c.maximo;
    espia->setActive(true);
    step();
    mirar(40, 30);
    if (c.limitado) {
      EXPECT_FLOAT_EQ(camara->giroY, 10);
    } else {
      EXPECT_GT(camara->giroY, 10);
    }
    // giroY may grow past a full turn while the transform reads from 0 to 360, so 370 has to be
    // compared as 10.
    EXPECT_NEAR(espia->transform().localEulerAngles().y, engine::math::repeat(camara->giroY, 360), 0.01);
    espia->setActive(false);
  }

  // No bounds, so nothing but the fading input can stop the view.
  camara->minimoX = camara->maximoX = EC_Camara::kSinLimite;
  espia->setActive(true);
  step();
  mirar(40, 10);
  const float alSoltar = camara->giroY;
  // No mouse events are pushed here, so any further turn comes from movement already taken in.
  step(5);
  EXPECT_GT(camara->giroY, alSoltar + 1) << "the smoothed input keeps turning the view";
}

}  // namespace
