// Bear traps and creaking floors: what a catch does, the struggle, who lets a trapped player go and
// who keeps him, the one shared button, and the creaking zones by difficulty.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/player/UI_BotonTrampa.h"
#include "game/puzzles/BearTrapTevra.h"
#include "game/puzzles/CrackingFloors.h"
#include "game/puzzles/ZC_ZonasDeCrujido.h"
#include "tests/game/enemies/EnemigaFixture.h"

namespace {

// Runs bear traps and creaking floors step by step: a trap or board test builds a room, brings the
// player or a crate into a trigger, steps, and reads the state left behind. The fixture keeps
// pointers to one screen, one button and one bar, which interfaz() makes; the trap tests call it
// before they place a trap, and the creaking tests leave the pointers null. Delays are counted in
// steps at 60 to the second, so 0.5 s is 30 steps.
class PeligrosTest : public EnemigaTest {
 protected:
  // The shared trap screen and free-yourself control, found by their tags.
  void interfaz() {
    engine::SceneObject& pantalla = make("Pantalla");
    pantalla.setTag(ES_Tags::PantallaAtrapado);
    pantallaImagen = &pantalla.addComponent<engine::Image>();
    pantallaImagen->setEnabled(false);
    engine::SceneObject& b = make("Liberarse");
    b.setTag(ES_Tags::BotonLiberarse);
    boton = &b.addComponent<engine::Button>();
    boton->setEnabled(false);
    b.addComponent<UI_BotonTrampa>();
    barra = &make("Barra", &b).addComponent<engine::Image>();
    barra->setEnabled(false);
  }
  // The box is 0.5 high and its centre sits 0.25 up, so with `at` on the floor the trigger spans
  // heights 0 to 0.5 and reaches 0.3 to each side.
  BearTrapTevra& trampa(const std::string& nombre, engine::Vec3 at) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(at);
    o.addComponent<engine::RigidBody>().isKinematic = true;
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {0.6f, 0.5f, 0.6f};
    box.center = {0, 0.25f, 0};
    return o.addComponent<BearTrapTevra>();
  }
  // Jumps the player to p without walking there. p.y is a height above the standing height kDePie,
  // so 0 means on the floor. The controller is off while the transform is written and goes back on
  // before the next step.
  void irA(engine::Vec3 p) {
    auto* cc = jugador_.root->getComponent<engine::CharacterController>();
    cc->setEnabled(false);
    jugador_.root->transform().setPosition({p.x, kDePie + p.y, p.z});
    cc->setEnabled(true);
  }
  // Calls the button's listeners directly, with no pointer and no look at whether the button is
  // enabled; a trap that is not listening gets nothing.
  void tocar() { boton->onClick.invoke(); }

  engine::Image* pantallaImagen = nullptr;
  engine::Image* barra = nullptr;
  engine::Button* boton = nullptr;
};

TEST_F(PeligrosTest, ACatchLocksThePlayerCallsBothEnemiesAndTwoTapsOfHalfFreeHim) {
  room();
  interfaz();
  jugadorEn({0, 0, -6});
  Enemy uno = enemigo({8, 0, 8});
  Enemiga dos = enemiga({-8, 0, 8}, uno.ruta);
  encender(dos);
  BearTrapTevra& t = trampa("Trampa", {0, 0, 0});
  step(2);
  // Sets how much one tap takes off the bar: from 1 to 0.5 on the first tap, to 0 on the second,
  // which frees the player.
  t.randon = 0.5f;
  irA({0, 0, 0});
  step(2);
  ASSERT_TRUE(t.trapped);
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::Trampa));
  EXPECT_TRUE(boton->enabled());
  EXPECT_TRUE(barra->enabled());
  EXPECT_TRUE(pantallaImagen->enabled());
  for (const engine::Vec3* objetivo : {&*uno.brain->ObjetivoNoConstante, &*dos.brain->ObjetivoNoConstante})
    EXPECT_LT(glm::distance(*objetivo, engine::Vec3(0, 0, 0)), 0.3f) << "both hear the trap";
  EXPECT_EQ(uno.brain->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
  EXPECT_EQ(dos.brain->estadoActual, EN_EnemigoOrl::EstadoEnemigoOrl::Persecucion);

  tocar();
  step();
  EXPECT_FLOAT_EQ(barra->fillAmount, 0.5f);
  EXPECT_TRUE(t.trapped);
  tocar();
  step();
  EXPECT_FALSE(t.trapped);
  EXPECT_FALSE(t.dontUsed) << "disarmed";
  EXPECT_FALSE(jugadorRoot->MovimientoBloqueado());
  EXPECT_FALSE(boton->enabled());
  EXPECT_EQ(boton->onClick.listenerCount(), 0u);
  EXPECT_EQ(count(Eventos::TrampaEscapada), 1);
  // 100 steps are about 1.67 s, a little past the 1.5 s removal delay.
  step(60 + 40);
  EXPECT_TRUE(world().findObjectsOfType<BearTrapTevra>().empty()) << "removed 1.5 s after the release";
}

// 0: the first enemy catches the trapped player, 1: the second.
class AtrapadoTest : public PeligrosTest, public testing::WithParamInterface<int> {};

TEST_P(AtrapadoTest, ACatchByEitherEnemyOpensTheTrapAndTheCatchKeepsThePlayer) {
  room();
  interfaz();
  jugadorEn({0, 0, 0});
  Enemy uno = enemigo({8, 0, 8});
  Enemiga dos = enemiga({-8, 0, 8}, uno.ruta);
  encender(dos);
  BearTrapTevra& t = trampa("Trampa", {0, 0, 3});
  step(2);
  irA({0, 0, 3});
  step(2);
  ASSERT_TRUE(t.trapped);
  // The attack is called directly, since both enemies start several metres away and the test is
  // about the catch, not the chase. The trap's lock and the catch's lock are held under separate
  // reasons, so releasing one must leave the other in place.
  if (GetParam() == 0)
    uno.brain->Atacar();
  else
    dos.brain->Atacar();
  step();
  EXPECT_FALSE(t.trapped);
  EXPECT_FLOAT_EQ(barra->fillAmount, 0);
  EXPECT_FALSE(jugadorRoot->Bloqueado(MotivoBloqueo::Trampa));
  EXPECT_TRUE(jugadorRoot->Bloqueado(MotivoBloqueo::Captura)) << "the catch's lock holds";
}

INSTANTIATE_TEST_SUITE_P(Enemigos, AtrapadoTest, testing::Values(0, 1));

TEST_F(PeligrosTest, AfterTwoCatchesATapReachesOnlyTheTrapThatHoldsThePlayer) {
  room();
  interfaz();
  jugadorEn({0, 0, -6});
  BearTrapTevra& a = trampa("TrampaA", {0, 0, 0});
  BearTrapTevra& b = trampa("TrampaB", {4, 0, 0});
  step(2);
  a.randon = 0.5f;
  b.randon = 0.25f;
  irA({0, 0, 0});
  step(2);
  tocar();
  tocar();
  step();
  ASSERT_FALSE(a.trapped);
  step(120);  // the first trap is gone
  irA({4, 0, 0});
  step(2);
  ASSERT_TRUE(b.trapped);
  // The freed trap must have taken its listener off the shared button. Had it stayed, the count
  // would be 2 here and each tap would reach both.
  EXPECT_EQ(boton->onClick.listenerCount(), 1u);
  tocar();
  step();
  // One tap of 0.25 off a full 1. A lower value would mean that taps made on the first trap had
  // carried over.
  EXPECT_FLOAT_EQ(b.trapAmount, 0.75f);
  EXPECT_TRUE(b.trapped);
}

TEST_F(PeligrosTest, AnObjectThatSetsTrapsOffSpringsAnEmptyOneWhichIsThenRemoved) {
  room();
  interfaz();
  jugadorEn({0, 0, -6});
  BearTrapTevra& t = trampa("Trampa", {0, 0, 0});
  engine::SceneObject& caja = make("Caja");
  caja.setTag(ES_Tags::DisparaTrampa);
  caja.transform().setPosition({0, 3, 0});
  caja.addComponent<engine::RigidBody>();
  caja.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  step(2);
  // The crate has to fall a little over 2 m to reach the trigger, so 3 s is ample. `trapped` means
  // that the trap has sprung, not that it holds the player: he stays 6 m away, unlocked, and
  // nothing listens to the button.
  ASSERT_TRUE(until([&] { return t.trapped; }, 3));
  EXPECT_FALSE(jugadorRoot->MovimientoBloqueado());
  EXPECT_EQ(boton->onClick.listenerCount(), 0u);
  step(60 + 40);
  EXPECT_TRUE(world().findObjectsOfType<BearTrapTevra>().empty());
}

TEST_F(PeligrosTest, ACreakingBoardCallsBothEnemiesHalfASecondLaterEveryTime) {
  room();
  jugadorEn({0, 0, -6});
  Enemy uno = enemigo({8, 0, 8});
  Enemiga dos = enemiga({-8, 0, 8}, uno.ruta);
  encender(dos);
  engine::SceneObject& tabla = make("Tabla");
  tabla.transform().setPosition({0, 0, 0});
  auto& box = tabla.addComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {2, 0.4f, 2};
  tabla.addComponent<CrackingFloors>();
  step(2);
  irA({0, 0, 0});
  step(6);
  // Leaving the trigger lets the return count as a second entry, 12 steps after the first.
  irA({0, 0, -6});
  step(6);
  irA({0, 0, 0});
  step(2);
  EXPECT_EQ(count(Eventos::Crujido), 2);
  EXPECT_FALSE(uno.brain->ObjetivoNoConstante.has_value()) << "not before 0.5 s";
  // 14 steps have passed since the first entry, so these 18 bring the total to 32: just past the
  // first alert at 30 and still short of the second, due around 42.
  step(60 / 2 - 14 + 2);
  ASSERT_TRUE(dos.brain->ObjetivoNoConstante.has_value());
  EXPECT_EQ(uno.brain->estadoActual, EN_Enemigo::EstadoEnemigo::Persecucion);
  // The second alert comes 0.23 s after the first: it moves a retargeted point back to the board.
  const engine::Vec3 lejos{6, 0, -6};
  dos.brain->ObjetivoNoConstante = lejos;
  // Brings the total to 48, past the second alert. Without that alert the target would stay at
  // `lejos`, about 8.5 m from the board.
  step(16);
  EXPECT_LT(glm::distance(*dos.brain->ObjetivoNoConstante, engine::Vec3(0, 0, 0)), 0.3f);
}

TEST_F(PeligrosTest, CreakingZonesAreOnOnlyForTheHarderDifficulties) {
  using D = ES_EstadoJuego::Dificultad;
  struct Caso {
    std::optional<D> dificultad;
    bool activas;
  };
  const std::vector<Caso> casos = {{D::Extremo, true}, {D::Dificil, true},  {D::Normal, false},
                                   {D::Facil, false},  {D::Fantasma, true}, {std::nullopt, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dificultad ? static_cast<int>(*c.dificultad) : -1);
    engine::SceneObject* estado = nullptr;
    if (c.dificultad) {
      estado = &make("EstadoJuego");
      estado->addComponent<ES_EstadoJuego>().AsignarDificultad(*c.dificultad);
    }
    engine::SceneObject& zonas = make("Zonas");
    engine::SceneObject& interruptor = make("Interruptor");
    // The switch sits on a different object from the zones it turns off. The difficulty is
    // assigned before the first step, so it is already there when the switch starts.
    interruptor.addComponent<ZC_ZonasDeCrujido>().zonas = &zonas;
    step();
    EXPECT_EQ(zonas.activeSelf(), c.activas);
    // Clears the round, so that the next case cannot find this one's game state; the last case
    // needs a scene with none.
    for (engine::SceneObject* o : {estado, &zonas, &interruptor})
      if (o) world().destroy(*o);
    step();
  }
}

}  // namespace
