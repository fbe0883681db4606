// Puzzle 5: the shotgun and what its shot meets, the ammunition, the gun case and the padlocked door.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/SpringJoint.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Ragdoll.h"
#include "game/enemies/ORL_Ragdoll.h"
#include "game/interaction/DR_Llave.h"
#include "game/puzzles/BrokeChain.h"
#include "game/puzzles/Dorvan.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_CajaArma.h"
#include "game/puzzles/PZ_5_LanzarHueso.h"
#include "game/puzzles/PZ_5_Puerta.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/TamsineBonesPizda.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Puts the shotgun in the player's hand and fires it at small scenes built in front of the sight.
// disparar aims the sight object, loads the gun and steps one frame; the tests then read the
// results from the counted events, the bone's spring and the state of the padlocked door. Bones
// get knocked down and tugged, while a chain only raises its event, which a test connects to the
// door. The remaining tests use the ammunition boxes, the gun case and the door by hand, and the
// door's state also decides whether the last box may vanish.
class Escopeta : public PuzzleTest {
 protected:
  Escopeta() {
    arma = &llevable<PZ_5_Arma>("Escopeta", {1, 0.1f, 1});
    // The shot's source sits apart from the gun: an item without an arm entry is hidden in the hand.
    auto& fuente = make("FuenteDisparo").addComponent<engine::AudioSource>();
    // Silent until fired, so that a playing source can be put down to the shot.
    fuente.playOnAwake = false;
    arma->audioSource = &fuente;
    mira = &make("Mira");
    arma->camaraJugador = mira;
    arma->enemigoRagdoll = &make("Enemigo1").addComponent<EN_Ragdoll>();
    arma->enemigoRagdollA = &make("Enemigo2").addComponent<ORL_Ragdoll>();
    // The padlocked door and its chain.
    puertaCandado = &interactivo<PZ_5_Puerta>("PuertaCandado", {-6, 1, -8});
    puertaCandado->collider = puertaCandado->object().getComponent<engine::Collider>();
    // The second letter sorts the two parts: 'a' in Candado goes to candado, 'i' in Cierre to
    // cierre.
    for (const char* n : {"Candado", "Cierre"}) {
      engine::SceneObject& p = make(n, &puertaCandado->object());
      // Fixed in place and without collision at first; breaking the padlock has to reverse both.
      p.addComponent<engine::RigidBody>().isKinematic = true;
      p.addComponent<engine::BoxCollider>().setEnabled(false);
      (n[1] == 'a' ? puertaCandado->candado : puertaCandado->cierre) = &p;
    }
    step();
    tomar(*arma);
  }

  // Aims from `desde` along `hacia` and fires a loaded gun.
  void disparar(Vec3 desde, Vec3 hacia) {
    mira->transform().setPosition(desde);
    mira->transform().setRotation(engine::math::lookRotation(hacia));
    // A shot uses up the load, so it is set anew for each call and no ammunition box is needed.
    arma->Cargada = true;
    arma->Interaccionar(Accion::Disparar, false);
    step();
  }
  // en is the centre and tam the full size: a wall 0.2 deep whose centre is at z -4 has its front
  // face at -3.9.
  engine::SceneObject& caja(const std::string& nombre, Vec3 en, Vec3 tam, const std::string& capa) {
    engine::SceneObject& o = make(nombre);
    o.setLayer(engine::Layers::nameToLayer(capa));
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = tam;
    return o;
  }
  template <class T>
  T& hueso(const std::string& nombre, Vec3 en, const std::string& etiqueta) {
    // The layer is the same for the bones of both enemies; only the tag tells whose bone it is.
    engine::SceneObject& o = caja(nombre, en, Vec3(0.2f), ES_Tags::Hueso);
    o.setTag(etiqueta);
    auto& b = o.addComponent<engine::RigidBody>();
    // Without gravity the bone hangs in the line of fire until it is shot.
    b.useGravity = false;
    return o.addComponent<T>();
  }

  PZ_5_Arma* arma = nullptr;
  engine::SceneObject* mira = nullptr;
  PZ_5_Puerta* puertaCandado = nullptr;
};

// The bone's centre is at z -3 and it is 0.2 deep, so the shot meets it at -2.9 and three metres
// behind is -5.9. A wall face at -3.9 is nearer and stops the anchor there; one at -12.9 leaves it
// at -5.9. With no wall behind there is no spring at all.
TEST_F(Escopeta, ABoneShotPullsItTowardAPointThreeMetresBehindButNeverPastTheWall) {
  const struct {
    const char* nombre;
    // Lanes two metres apart keep the bones and walls of earlier cases, at most a metre wide, out
    // of the line of fire.
    float x;
    float pared;  // z of the wall's front face; 0 for none
    bool tirado;
    float anclaZ;  // expected z of the spring's anchor
  } casos[] = {
      {"pared a 1 m", 8, -3.9f, true, -3.9f},
      {"pared a 10 m", 6, -12.9f, true, -5.9f},
      {"sin pared", 4, 0, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& h = hueso<PZ_5_LanzarHueso>(std::string("Hueso ") + c.nombre, {c.x, 1.5f, -3}, ES_Tags::Hueso);
    if (c.pared != 0)
      caja(std::string("Pared ") + c.nombre, {c.x, 1.5f, c.pared - 0.1f}, {1, 3, 0.2f}, ES_Tags::Estatico);
    step();
    // Events add up over the cases, so each case compares with the count before its own shot.
    const int derribos = veces(Eventos::Derribado);
    disparar({c.x, 1.5f, 0}, {0, 0, -1});
    EXPECT_EQ(veces(Eventos::Derribado), derribos + 1) << "the knock-down comes first, wall or not";
    ASSERT_EQ(h.Resorte() != nullptr, c.tirado);
    if (!c.tirado) continue;
    EXPECT_NEAR(h.Resorte()->object().transform().position().z, c.anclaZ, 0.01f);
    EXPECT_EQ(h.Resorte()->connectedBody.get(), h.Cuerpo());
    seconds(0.15);
    EXPECT_EQ(h.Resorte()->connectedBody.get(), nullptr) << "let go after a tenth of a second";
  }
}

TEST_F(Escopeta, TwoShotsOfOneBoneReuseOneSpring) {
  auto& h = hueso<PZ_5_LanzarHueso>("Hueso", {8, 1.5f, -3}, ES_Tags::Hueso);
  caja("Pared", {8, 1.5f, -5}, {1, 3, 0.2f}, ES_Tags::Estatico);
  step();
  disparar({8, 1.5f, 0}, {0, 0, -1});
  engine::SpringJoint* primero = h.Resorte();
  // Long enough for the first pull to let go of the bone.
  seconds(0.2);
  // The tug may have moved the bone, so it is put back in the line of fire.
  h.transform().setPosition({8, 1.5f, -3});
  disparar({8, 1.5f, 0}, {0, 0, -1});
  EXPECT_EQ(h.Resorte(), primero);
  int resortes = 0;
  // Counting by name over the whole world also finds a spring object left behind, which comparing
  // the pointers alone would miss.
  world().forEachObject([&](engine::SceneObject& o) { resortes += o.name() == TironHueso::kNombreObjeto; });
  EXPECT_EQ(resortes, 1);
}

TEST_F(Escopeta, TheChainTakesTheShotThroughATriggerAndItsEventBreaksThePadlockOnce) {
  engine::SceneObject& cadena = caja("Cadena", {2, 1.5f, -4}, {0.4f, 0.4f, 0.1f}, ES_Tags::Interactivo_C);
  cadena.setTag(ES_Tags::CadenaRompible);
  auto& rota = cadena.addComponent<BrokeChain>();
  // The chain knows nothing of the door here; this listener is the only link between them.
  rota.eventShoot.addListener([this] { puertaCandado->Destruir(); });
  // The zone fills z -1.5 to -2.5, right between the sight and the chain at -4, so a shot stopped
  // by triggers would never reach the chain.
  engine::SceneObject& zona = caja("ZonaPuerta", {2, 1.5f, -2}, {2, 2, 1}, ES_Tags::Interactivo);
  zona.getComponent<engine::BoxCollider>()->isTrigger = true;
  step();
  disparar({2, 1.5f, 0}, {0, 0, -1});
  EXPECT_EQ(veces(Eventos::CadenaRota), 1);
  EXPECT_TRUE(puertaCandado->Destruida());
  EXPECT_EQ(resueltos(), 1);
  EXPECT_EQ(veces(Eventos::Derribado), 0) << "a chain knocks no enemy down";
  EXPECT_FALSE(puertaCandado->collider->enabled());
  EXPECT_FALSE(puertaCandado->VisibleParaMano);
  for (engine::SceneObject* p : {puertaCandado->candado.get(), puertaCandado->cierre.get()}) {
    EXPECT_FALSE(p->getComponent<engine::RigidBody>()->isKinematic);
    EXPECT_TRUE(p->getComponent<engine::BoxCollider>()->enabled());
  }
  // A second call changes nothing in the count of solved puzzles.
  puertaCandado->Destruir();
  EXPECT_EQ(resueltos(), 1);
}

TEST_F(Escopeta, TheSecondEnemysBoneKnocksHerDownAndIsTugged) {
  auto& h = hueso<TamsineBonesPizda>("HuesoOrl", {8, 1.5f, -3}, ES_Tags::HuesoOrl);
  // The wall's front face is at -5.9, exactly three metres behind the hit point at -2.9, so both
  // limits give the same anchor.
  caja("Pared", {8, 1.5f, -6}, {1, 3, 0.2f}, ES_Tags::Estatico);
  step();
  disparar({8, 1.5f, 0}, {0, 0, -1});
  // The gun knows both enemies; the event must name the one whose bone was hit.
  EXPECT_EQ(eventos(Eventos::Derribado), std::vector<std::string>{"Enemigo2"});
  ASSERT_NE(h.Resorte(), nullptr);
  EXPECT_NEAR(h.Resorte()->object().transform().position().z, -5.9f, 0.01f);
}

TEST_F(Escopeta, EachShotNeedsALoadAndAShotAlwaysUnloadsAndSounds) {
  mira->transform().setPosition({8, 1.5f, 0});
  mira->transform().setRotation(engine::math::lookRotation({0, 1, 0}));  // at the sky: nothing hit
  arma->Cargada = true;
  // Fired directly, because disparar would load the gun again before the second attempt.
  arma->Interaccionar(Accion::Disparar, false);
  step();
  EXPECT_FALSE(arma->Cargada);
  EXPECT_TRUE(arma->audioSource->isPlaying());
  // Stopped by hand, so a sound after this can only come from the second attempt.
  arma->audioSource->stop();
  arma->Interaccionar(Accion::Disparar, false);
  step();
  EXPECT_FALSE(arma->audioSource->isPlaying()) << "an unloaded gun does nothing at all";
  EXPECT_EQ(veces(Eventos::Disparo), 1);
}

TEST_F(Escopeta, TheLastAmmunitionBoxStaysWhileThePadlockStands) {
  auto& caja1 = interactivo<Dorvan>("Municion1", {0, 1, 2});
  auto& caja2 = interactivo<Dorvan>("Municion2", {1, 1, 2});
  caja1.arma = caja2.arma = arma;
  step();
  usar(caja1);
  EXPECT_TRUE(arma->Cargada);
  EXPECT_FALSE(caja1.object().activeSelf());
  EXPECT_EQ(pista(), PZ_Textos::ArmaCargada);
  usar(caja2);
  EXPECT_EQ(pista(), PZ_Textos::ArmaCargada) << "already loaded: the refusal, then the loaded text";
  // Emptied again so that the box is accepted this time; whether it then stays depends on the
  // padlock alone.
  arma->Cargada = false;
  usar(caja2);
  EXPECT_TRUE(arma->Cargada);
  EXPECT_TRUE(caja2.object().activeSelf()) << "the last box, while the padlock stands";
  puertaCandado->Destruir();
  arma->Cargada = false;
  usar(caja2);
  EXPECT_FALSE(caja2.object().activeSelf());

  arma->Interaccionar(Accion::Soltar, false);
  // Left empty, so the refusal below comes from the missing gun and not from a full load.
  arma->Cargada = false;
  step();
  // Made only now: an earlier third box would have kept Municion2 from being the last one.
  auto& caja3 = interactivo<Dorvan>("Municion3", {2, 1, 2});
  caja3.arma = arma;
  step();
  usar(caja3);
  EXPECT_EQ(pista(), PZ_Textos::MunicionSinArma);
}

TEST_F(Escopeta, TheGunCaseOpensWithTheKeyAndKeepsIt) {
  auto& caja = interactivo<PZ_5_CajaArma>("CajaArma", {0, 1, 2});
  engine::SceneObject& dentro = make("EscopetaDentro", &caja.object());
  dentro.setActive(false);
  caja.escopeta = &dentro;
  auto& llave = llevable<DR_Llave>("LlaveCaja", {-1, 0.1f, 1});
  step();
  usar(caja);
  EXPECT_EQ(pista(), PZ_Textos::CajaArmaCerrada);
  EXPECT_FALSE(caja.Abierta());
  tomar(llave);
  usar(caja);
  EXPECT_TRUE(caja.Abierta());
  EXPECT_TRUE(dentro.activeSelf());
  // Opening does not use the key up; it is still the item carried.
  EXPECT_EQ(cartera().ElementoEnCartera(), &llave);
  // The lid needs about five seconds to swing to -105 degrees; one degree of tolerance is allowed.
  seconds(5.2);
  EXPECT_LT(engine::math::angleBetween(caja.transform().localRotation(), engine::math::euler(-105, 0, 0)), 1);
}

TEST_F(Escopeta, ThePadlockedDoorOnlyShowsItsHintWhileLocked) {
  usar(*puertaCandado);
  EXPECT_EQ(pista(), PZ_Textos::PuertaCandado);
  puertaCandado->Destruir();
  // Gives the first hint time to disappear, so an empty text shows that the second use wrote none.
  seconds(5);
  usar(*puertaCandado);
  EXPECT_EQ(pista(), "");
}

}  // namespace
