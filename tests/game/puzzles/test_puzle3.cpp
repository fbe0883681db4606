// Puzzle 3 in the main building: the coin machine, the claw machine steered onto a toy, and the scanner
// door that takes the right toy and throws the others out.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_3_Gancho.h"
#include "game/puzzles/PZ_3_Maquina.h"
#include "game/puzzles/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/PZ_3_Moneda.h"
#include "game/puzzles/PZ_3_Peluche.h"
#include "game/puzzles/PZ_3_Peluches.h"
#include "game/puzzles/PZ_3_Puerta.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"

namespace {

// Exercises the three machines of the puzzle one at a time, each from a state the helpers build,
// so no test has to play the chain from the start. The claw machine needs a carried coin, which
// moneda() provides, and the scanner needs a carried toy, which EscanerTest adds on top of this
// fixture. Both are passed on through the shared IT_Cartera. Machines are used through
// Interaccionar, where a `false` second argument presses and `true` releases. Results are read
// from the components, the HUD buttons and the journal after stepping frames or seconds.
class Puzle3Test : public JuegoPuzlesTest {
 protected:
  void SetUp() override { cargar(); }
  PZ_3_Maquina_Moneda& monedero() { return componente<PZ_3_Maquina_Moneda>("PuertaFinal/Puzle3/Maquina de monedas"); }
  PZ_3_Maquina& maquina() { return componente<PZ_3_Maquina>("PuertaFinal/Puzle3/Maquina de gancho"); }
  PZ_3_Puerta& escaner() { return componente<PZ_3_Puerta>("PuertaFinal/Puzle3/Escaner"); }
  PZ_3_Peluches& juego() { return componente<PZ_3_Peluches>("PuertaFinal/Puzle3/Peluches"); }
  // `i` must be from 0 to 5, as operator[] does not check it.
  PZ_3_Peluche& peluche(std::int32_t i) { return *juego().peluches[static_cast<std::size_t>(i)]; }
  // The player's object is inactive while the claw machine is in use, so the search has to include
  // inactive objects.
  JG_Jugador& jugador() { return *world().findObjectOfType<JG_Jugador>(true); }
  IT_Cartera& cartera() { return *IT_Cartera::cartera(); }
  std::string pista() {
    const engine::Text* t = objeto("HUD/Pista/Texto")->getComponent<engine::Text>();
    return t->enabled() ? t->text : std::string();
  }
  // A coin from the machine, taken.
  PZ_3_Moneda& moneda() {
    monedero().Interaccionar(Accion::Recoger, false);
    // The shake lasts 22 * 0.07 = 1.54 s, so two seconds leave the coin time to appear.
    segundos(2);  // 22 steps of 0.07 s, each a whole number of frames
    PZ_3_Moneda* m = world().findObjectOfType<PZ_3_Moneda>();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a reference.
    EXPECT_NE(m, nullptr);
    m->Interaccionar(Accion::Recoger, false);
    frames(1);
    // The reference is good only until the claw machine takes the coin, which removes the object
    // from the world.
    return *m;
  }
  // The carriages straight over a toy (the steering has its own test).
  void sobre(const PZ_3_Peluche& p) {
    const engine::Vec3 en = p.transform().position();
    const engine::Vec3 raiz = maquina().transform().position();
    // Each carriage moves on its own local x: H takes the toy's z offset from the machine with the
    // sign turned, V takes the x offset as it is. A toy 0.3 along x and -0.2 along z from the
    // machine puts H at 0.2 and V at 0.3.
    maquina().controlador_H->transform().setLocalPosition({-(en.z - raiz.z), 0, 0});
    maquina().controlador_V->transform().setLocalPosition({en.x - raiz.x, 0, 0});
  }
  void colocarJugador(const engine::Vec3& en) {
    auto* cc = jugador().object().getComponent<engine::CharacterController>();
    // The controller is off while the position is set, so this is a plain jump and not a move that
    // the controller takes part in.
    cc->setEnabled(false);
    jugador().transform().setPosition(en);
    cc->setEnabled(true);
  }
  // Some index other than the right one: if toy 0 is right this gives 1, and if toy 4 is right it
  // gives 0.
  std::int32_t incorrecto() { return juego().IndiceSeleccionado() == 0 ? 1 : 0; }
};

TEST_F(Puzle3Test, TheCoinMachineGivesOneCoinPerShakeAndStandsStillAfter) {
  const engine::Vec3 antes = monedero().transform().localEulerAngles();
  monedero().Interaccionar(Accion::Recoger, false);
  segundos(0.5);
  EXPECT_TRUE(monedero().Lanzando());
  EXPECT_NE(monedero().transform().localEulerAngles(), antes) << "shaking";
  monedero().Interaccionar(Accion::Recoger, false);  // while it shakes: nothing
  // Together with the first half second this makes 2 s, past the 1.54 s of the shake. The rotation
  // must then equal the starting one exactly, so that repeated shakes cannot leave the machine a
  // little more tilted each time.
  segundos(1.5);
  EXPECT_FALSE(monedero().Lanzando());
  EXPECT_EQ(monedero().transform().localEulerAngles(), antes);
  EXPECT_EQ(veces(Eventos::MonedaEntregada), 1);
  const PZ_3_Moneda* m = world().findObjectOfType<PZ_3_Moneda>();
  ASSERT_NE(m, nullptr);
  EXPECT_GT(m->transform().position().z, monedero().transform().position().z + 0.5f) << "in front of it";
  monedero().Interaccionar(Accion::Recoger, false);
  segundos(2);
  EXPECT_EQ(veces(Eventos::MonedaEntregada), 2);
}

TEST_F(Puzle3Test, OneToyIsRightAndTheToysWearTheShuffledColoursTheScannerShows) {
  int correctos = 0;
  // Each bool adds 0 or 1, so a sum of 1 means exactly one right toy.
  for (std::int32_t i = 0; i < 6; ++i) correctos += peluche(i).Seleccionado();
  EXPECT_EQ(correctos, 1);
  EXPECT_TRUE(peluche(juego().IndiceSeleccionado()).Seleccionado());
  EXPECT_EQ(escaner().pelucheSeleccionado, juego().IndiceSeleccionado());
  ASSERT_EQ(escaner().materialesDesordenados, juego().MaterialesMezclados());
  auto ordenados = juego().MaterialesMezclados();
  auto originales = juego().materiales;
  // Sorting both lists takes the order out of the comparison: they match only if no colour is lost
  // or doubled. Nothing here asks the shuffled order to differ from the original, since a shuffle
  // may give the same order back.
  std::sort(ordenados.begin(), ordenados.end());
  std::sort(originales.begin(), originales.end());
  EXPECT_EQ(ordenados, originales) << "a permutation of the colours";
  for (std::int32_t i = 0; i < 6; ++i) {
    // The renderer sits on the toy's first child. Toy i wears entry i of the shuffled list, the
    // same list the scanner holds, so one index links the toy, its colour and the scanner's
    // choice.
    const auto* r = peluche(i).transform().child(0).object().getComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), juego().MaterialesMezclados()[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(Puzle3Test, WithoutACoinTheClawMachineOnlyShowsItsHint) {
  maquina().Interaccionar(Accion::Recoger, false);
  segundos(0.3);
  EXPECT_EQ(pista(), PZ_3_Maquina::kPista);
  EXPECT_FALSE(maquina().EnUso());
}

TEST_F(Puzle3Test, ACoinGivesTheMachineTheViewTheEarAndTheButtonsUntilTheLeave) {
  moneda();
  maquina().Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_TRUE(maquina().EnUso());
  // The search includes inactive objects, so the coin must be gone from the world and not just
  // hidden.
  EXPECT_EQ(world().findObjectOfType<PZ_3_Moneda>(true), nullptr) << "the coin is spent";
  EXPECT_FALSE(jugador().object().activeSelf());
  EXPECT_TRUE(maquina().camara->enabled());
  EXPECT_TRUE(maquina().audioListener->enabled()) << "something must be heard meanwhile";
  // The machine counts as the element in use, which is kept apart from the element carried. The
  // HUD swaps the hand button for the machine's arrows and exit button meanwhile, and leaving must
  // undo all of it.
  EXPECT_EQ(cartera().ElementoEnUso(), &maquina());
  EXPECT_TRUE(objeto("HUD/Barra/BotonMoverArriba")->activeSelf());
  EXPECT_TRUE(objeto("HUD/Barra/BotonSalir")->activeSelf());
  EXPECT_FALSE(objeto("HUD/Barra/BotonMano")->activeSelf());

  maquina().Interaccionar(Accion::Salir, false);
  frames(1);
  EXPECT_FALSE(maquina().EnUso());
  EXPECT_TRUE(jugador().object().activeSelf());
  EXPECT_FALSE(maquina().camara->enabled());
  EXPECT_FALSE(maquina().audioListener->enabled());
  EXPECT_EQ(cartera().ElementoEnUso(), nullptr);
  EXPECT_TRUE(objeto("HUD/Barra/BotonMano")->activeSelf());
  EXPECT_FALSE(objeto("HUD/Barra/BotonMoverArriba")->activeSelf());
}

TEST_F(Puzle3Test, TheArrowsMoveTheCarriagesWithinTheirBoundsAndAHeldArrowDoesNotOutliveTheUse) {
  moneda();
  maquina().Interaccionar(Accion::Recoger, false);
  frames(1);
  engine::SceneObject& h = *maquina().controlador_H;
  engine::SceneObject& v = *maquina().controlador_V;
  const float h0 = h.transform().localPosition().x;
  maquina().Interaccionar(Accion::MoverArriba, false);
  segundos(0.5);
  maquina().Interaccionar(Accion::MoverArriba, true);
  // Half a second of a held arrow moves the carriage 0.25, a speed of 0.5 per second. The 0.02
  // allows for the frames on which the press and the release take effect.
  EXPECT_NEAR(h.transform().localPosition().x - h0, 0.25f, 0.02f) << "speed times time";
  // This arrow is not released before the exit below, which is the point of the second half of the
  // test.
  maquina().Interaccionar(Accion::MoverIzquierda, false);
  segundos(3);
  EXPECT_FLOAT_EQ(v.transform().localPosition().x, maquina().maximo_C) << "held against its bound";
  // Left while the arrow is still held: nothing steers the carriage with nobody at the machine.
  maquina().Interaccionar(Accion::Salir, false);
  maquina().transform();
  // Moved off its bound first: a carriage pressed against the bound stands still whether or not
  // the arrow still acts, while from 0 any leftover steering would show within the second.
  v.transform().setLocalPosition({0, 0, 0});
  segundos(1);
  EXPECT_FLOAT_EQ(v.transform().localPosition().x, 0);
  EXPECT_EQ(maquina().DireccionV(), 0);
}

TEST_F(Puzle3Test, TheClawBringsTheToyUnderItToTheChuteAndThrowsItOut) {
  moneda();
  maquina().Interaccionar(Accion::Recoger, false);
  PZ_3_Peluche& p = peluche(2);
  sobre(p);
  frames(2);
  maquina().Interaccionar(Accion::BajarGancho, false);
  frames(1);
  EXPECT_TRUE(maquina().Ocupado());
  // The single GanchoBajado counted below confirms that this press did not start a second drop.
  maquina().Interaccionar(Accion::BajarGancho, false);  // a second press finds it busy
  ASSERT_TRUE(hasta([&] { return veces(Eventos::PremioAgarrado) > 0; }, 5));
  EXPECT_EQ(veces(Eventos::GanchoBajado), 1);
  EXPECT_EQ(&p.transform().parent()->object(), &maquina().gancho->object()) << "the toy rides the claw";
  // The toy is already on the claw here. The drop has to run to its end with nobody at the
  // machine, or the toy would stay hanging and the machine busy.
  maquina().Interaccionar(Accion::Salir, false);  // leaving mid-drop gives the player back at once
  frames(1);
  EXPECT_TRUE(jugador().object().activeSelf());
  ASSERT_TRUE(hasta([&] { return veces(Eventos::PremioExpulsado) > 0; }, 8)) << "the drop still ends";
  EXPECT_FALSE(maquina().Ocupado());
  // Back on the Interactivo layer, the layer a rejected toy is also returned to when it can be
  // taken again.
  EXPECT_EQ(p.object().layer(), engine::Layers::nameToLayer("Interactivo"));
  EXPECT_GT(p.transform().position().z, maquina().transform().position().z + 0.6f) << "out of the front";
  segundos(1);
  // Accepts heights from -0.05 to 0.25, after a second in which the toy can fall and settle.
  EXPECT_NEAR(p.transform().position().y, 0.1, 0.15) << "on the floor in front";
}

TEST_F(Puzle3Test, CaughtAtTheMachineThePlayerIsGivenBackHisBodyFirst) {
  moneda();
  maquina().Interaccionar(Accion::Recoger, false);
  frames(1);
  // No frame is stepped between the catch and the checks, so the machine has to give the player
  // back within this very call and not on its next update.
  jugador().Es_AtacadoOrl();
  EXPECT_FALSE(maquina().EnUso());
  EXPECT_TRUE(jugador().object().activeSelf());
  EXPECT_FALSE(maquina().camara->enabled());
  // The set of actions is static and shared by the interactive elements, so the machine's own set
  // must not remain after the catch.
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);
}

// Puts a chosen toy straight into the player's hands beside the scanner, so that these tests need
// neither the coin nor the claw. The toy is taken by a direct call, wherever it lies at that
// moment.
class EscanerTest : public Puzle3Test {
 protected:
  // The toy `i` carried, with the player just in front of the scanner.
  PZ_3_Peluche& llevar(std::int32_t i) {
    PZ_3_Peluche& p = peluche(i);
    segundos(2);  // the enemy's brain is up, to hear a rejected toy
    colocarJugador({18.8f, 1.08f, 9});
    frames(1);
    p.Interaccionar(Accion::Recoger, false);
    frames(1);
    return p;
  }
};

TEST_F(EscanerTest, WithoutAToyTheScannerOnlyShowsItsHint) {
  colocarJugador({18.8f, 1.08f, 9});
  frames(2);
  EXPECT_TRUE(escaner().VisibleParaMano);
  // The player is near but carries nothing, and the lid stays shut. It opens only when both
  // conditions hold, as the next test shows.
  EXPECT_FALSE(escaner().TapaAbierta());
  escaner().Interaccionar(Accion::Recoger, false);
  segundos(0.3);
  EXPECT_EQ(pista(), PZ_3_Puerta::kPista);
}

TEST_F(EscanerTest, TheRightToyOpensTheDoorAndCountsThePuzzleOnce) {
  PZ_3_Peluche& p = llevar(juego().IndiceSeleccionado());
  frames(1);
  EXPECT_TRUE(escaner().TapaAbierta()) << "near, with a toy";
  escaner().Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_TRUE(escaner().Escaneando());
  // Off the Interactivo layer while it is scanned, and out of the player's hands as well.
  EXPECT_EQ(p.object().layer(), 0);
  EXPECT_EQ(cartera().ElementoEnCartera(), nullptr);
  colocarJugador({14, 1.08f, 9});  // walking away does not close the lid during a scan
  segundos(1);
  EXPECT_TRUE(escaner().TapaAbierta());
  // A use in the middle of the scan. The one PuzleResuelto entry and the door count of 1 below
  // show that it neither restarts the scan nor counts the puzzle twice.
  escaner().Interaccionar(Accion::Recoger, false);
  // With the second above, this comes to just over 3 s from the start, enough for the scan to
  // finish.
  segundos(2.1);
  EXPECT_TRUE(escaner().Resuelta());
  EXPECT_FALSE(escaner().TapaAbierta());
  EXPECT_FALSE(escaner().VisibleParaMano);
  EXPECT_EQ(escaner().animator->getInteger(PZ_3_Puerta::kParametro), 2);
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Escaner @ puzzle 3"});
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  EXPECT_EQ(&p.transform().parent()->object(), escaner().posicionPeluche.get()) << "the toy stays seated";
}

TEST_F(EscanerTest, AWrongToyIsThrownOutWithANoiseAndCanBeTakenAgain) {
  // The cinema corridor's bolt drawn, as the basement lever draws it, so that the enemy can come.
  componente<IT_Puerta>("SalaPrincipal/D3/Puerta del pasillo").Abrir_PuertaConCerrojo();
  PZ_3_Peluche& p = llevar(incorrecto());
  escaner().Interaccionar(Accion::Recoger, false);
  // Only just past the end of the scan, because the toy's speed is read below: a longer wait would
  // let it slow down or land first.
  segundos(3.05);
  EXPECT_FALSE(escaner().Resuelta());
  EXPECT_FALSE(escaner().Escaneando());
  EXPECT_EQ(veces(Eventos::PelucheRechazado), 1);
  // Released from the scanner's seat and no longer kinematic, so physics carries the toy from here
  // on.
  EXPECT_EQ(p.transform().parent(), nullptr);
  EXPECT_EQ(p.object().layer(), engine::Layers::nameToLayer("Interactivo"));
  const engine::RigidBody* body = p.object().getComponent<engine::RigidBody>();
  EXPECT_FALSE(body->isKinematic);
  // Negative x leads away from the scanner, the direction the player walks off in the test above.
  EXPECT_LT(body->velocity().x, -2) << "thrown back into the cinema";
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 0);
  // Depends on the two seconds waited in llevar(): an enemy whose brain is not yet up would not
  // hear the rejection.
  EXPECT_EQ(veces(Eventos::RuidoOido), 1) << "the enemy hears the scanner";
  segundos(1);
  // Being carried again shows that the rejection left the toy usable, so a wrong guess costs the
  // player only the noise and the walk.
  p.Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_EQ(cartera().ElementoEnCartera(), &p);
}

}  // namespace
