// Puzzles 2, 4 and 5, the lever and the tapes in the main building: each chain played through from its
// first item to its count on the exit door. The pieces are used as the player's taps use them; the gun
// case key, which the drone fetches from behind the welded gate, is taken directly.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/core/SaveDataPrefs.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/puzzles/DR_Dron.h"
#include "game/puzzles/DR_Iman.h"
#include "game/puzzles/Dorvan.h"
#include "game/puzzles/PZ_2_Baul.h"
#include "game/puzzles/PZ_2_Cabra.h"
#include "game/puzzles/PZ_2_Cruz.h"
#include "game/puzzles/PZ_2_Espejo.h"
#include "game/puzzles/PZ_2_Llave.h"
#include "game/puzzles/PZ_2_Puerta.h"
#include "game/puzzles/PZ_4_Marcador.h"
#include "game/puzzles/PZ_4_Ouija.h"
#include "game/puzzles/PZ_4_Puerta.h"
#include "game/puzzles/PZ_4_TrozoOuija.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_CajaArma.h"
#include "game/puzzles/PZ_5_Puerta.h"
#include "game/puzzles/PZ_Bateria.h"
#include "game/puzzles/PZ_Casete.h"
#include "game/puzzles/PZ_Palanca.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"

namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

// Plays complete puzzle chains in the loaded building, finding most pieces by their scene path and
// judging the result by the exit door's count, the pieces' own state and the logged events. Each
// test first loads the building at the difficulty its chain needs. After that the order is fixed,
// since each use relies on what earlier ones put in the player's hand or switched on. Motions that
// take time are waited for with a limit, so a stuck piece fails the test and does not hang it.
class JuegoPuzles2 : public JuegoPuzlesTest {
 protected:
  void usar(IT_Interactivo& i) {
    i.Interaccionar(Accion::Recoger, false);
    i.Interaccionar(Accion::Recoger, true);
    frames(1);
  }
  // Reads the door through its static reference, so it is meant for use after cargar has built the
  // building.
  int resueltos() const { return PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados; }
  static int errores() {
    int n = 0;
    // Counts over the whole log, so errors from the load are included as well as those from play.
    for (const engine::LogLine& l : engine::log::lines()) n += l.level == engine::LogLevel::Error;
    return n;
  }
};

TEST_F(JuegoPuzles2, PuzzleTwoFromTheCrossToTheGoatDoor) {
  cargar(Dificultad::Dificil);
  EXPECT_EQ(errores(), 0);
  // The cross is searched for by type because it moves to a spawn spot and so has no fixed path to
  // look up.
  PZ_2_Cruz* enSpot = world().findObjectOfType<PZ_2_Cruz>();
  ASSERT_NE(enSpot, nullptr);
  auto& cruz = *enSpot;
  EXPECT_NE(cruz.transform().parent()->object().name(), "Puzle2") << "the cross took a large spawn spot";
  usar(cruz);
  auto& espejo = componente<PZ_2_Espejo>("PuertaFinal/Puzle2/Espejo");
  for (int i = 0; i < 3; ++i) {
    usar(espejo);
    // The next use waits until the shaking ends. The third one throws the mirror, which brings out
    // the key.
    ASSERT_TRUE(hasta([&] { return !espejo.Vibrando(); }, 4));
  }
  EXPECT_TRUE(espejo._lanzado);
  auto& llave = componente<PZ_2_Llave>("PuertaFinal/Puzle2/Llave del espejo");
  EXPECT_TRUE(llave.object().activeInHierarchy());
  usar(llave);
  EXPECT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), &llave);
  auto& baul = componente<PZ_2_Baul>("PuertaFinal/Puzle2/Baul/Bisagra/Tapa");
  usar(baul);
  EXPECT_TRUE(baul.Abierta());
  // The goat appears some time after the lid opens, so the chain pauses before looking for it.
  segundos(3.1);
  auto& cabra = componente<PZ_2_Cabra>("PuertaFinal/Puzle2/Cabra");
  EXPECT_TRUE(cabra.object().activeInHierarchy());
  usar(cabra);
  auto& puerta = componente<PZ_2_Puerta>("PuertaFinal/Puzle2/Puerta de la cabra");
  // Taken just before the last move, so the check below measures this puzzle alone, whatever the
  // count stood at before.
  const int antes = resueltos();
  usar(puerta);
  EXPECT_EQ(resueltos(), antes + 1);
  EXPECT_EQ(veces(Eventos::PuzleResuelto), 1);
  EXPECT_EQ(veces(Eventos::EspejoLanzado), 1);
  EXPECT_EQ(veces(Eventos::BaulAbierto), 1);
  EXPECT_EQ(errores(), 0);
}

TEST_F(JuegoPuzles2, AReloadOfTheBuildingInTheSameRunStillLetsTheMirrorBeThrown) {
  // The second round runs in the same process, so state that outlives the first building, such as
  // a static value, would show up here.
  for (int partida = 0; partida < 2; ++partida) {
    SCOPED_TRACE(partida);
    run_.reset();  // the first run's building goes before the next is made, as a scene load does
    cargar(Dificultad::Dificil);
    usar(*world().findObjectOfType<PZ_2_Cruz>());
    auto& espejo = componente<PZ_2_Espejo>("PuertaFinal/Puzle2/Espejo");
    for (int i = 0; i < 3; ++i) {
      usar(espejo);
      // Checked straight after the use, because the wait below would also succeed at once if the
      // mirror had never begun to shake.
      ASSERT_TRUE(espejo.Vibrando()) << "use " << i;
      ASSERT_TRUE(hasta([&] { return !espejo.Vibrando(); }, 4));
    }
    EXPECT_TRUE(espejo._lanzado);
  }
}

TEST_F(JuegoPuzles2, PuzzleFourFromThePiecesToTheDials) {
  cargar(Dificultad::Normal);
  auto& tablero = componente<PZ_4_Ouija>("PuertaFinal/Puzle4/Ouija");
  const auto trozos = world().findObjectsOfType<PZ_4_TrozoOuija>();
  ASSERT_EQ(trozos.size(), 3u);
  for (PZ_4_TrozoOuija* trozo : trozos) {
    // Each piece is placed before the next is taken, so the player holds one at a time.
    usar(*trozo);
    usar(tablero);
  }
  ASSERT_TRUE(tablero.Completada());
  // With the board complete, a further use starts the planchette. Its targets are read only after
  // the run has ended.
  usar(tablero);
  ASSERT_TRUE(hasta([&] { return !tablero.Recorriendo(); }, 8));
  // The code as the planchette showed it, dialled in.
  auto& codigo = componente<PZ_4_Puerta>("PuertaFinal/Puzle4/Armario del codigo");
  // The three target names are joined in order: names 4, 1 and 7 would give 417. Character i is
  // later compared with dial i, so each name has to be a single character.
  const std::string mostrado =
      tablero.Objetivos()[0]->name() + tablero.Objetivos()[1]->name() + tablero.Objetivos()[2]->name();
  EXPECT_EQ(codigo.codigo, mostrado);
  // Plain pointers in dial order, so that index i means the same place in the code and on the
  // cabinet.
  PZ_4_Marcador* dials[3] = {codigo.marcador1.get(), codigo.marcador2.get(), codigo.marcador3.get()};
  const int antes = resueltos();
  // Each dial is turned until it shows its character, at most six times. Completada also ends the
  // turning, so a solved cabinet is not turned away from its code.
  for (int i = 0; i < 3; ++i)
    for (int n = 0; n < 6 && dials[i]->ObtenerDigito() != mostrado[static_cast<std::size_t>(i)] && !codigo.Completada();
         ++n) {
      usar(*dials[i]);
      // The turn has to finish before the digit is read again, or the loop would judge a dial
      // still in motion.
      ASSERT_TRUE(hasta([&] { return !dials[i]->Girando(); }, 2));
    }
  segundos(0.1);
  EXPECT_TRUE(codigo.Completada());
  EXPECT_EQ(resueltos(), antes + 1);
  EXPECT_EQ(veces(Eventos::TableroCompleto), 1);
}

TEST_F(JuegoPuzles2, PuzzleFiveFromTheKeyToThePadlock) {
  cargar(Dificultad::Extremo);
  usar(componente<DR_Llave>("Sotano/LlaveTrastero/Llave del trastero"));
  auto& caja = componente<PZ_5_CajaArma>("PuertaFinal/Puzle5/Caja del arma/Bisagra/Tapa");
  // The key taken just above is still in hand, and this use spends it on the lid. The gun is
  // active only after that.
  usar(caja);
  EXPECT_TRUE(caja.Abierta());
  auto& arma = componente<PZ_5_Arma>("PuertaFinal/Puzle5/Escopeta");
  EXPECT_TRUE(arma.object().activeInHierarchy());
  usar(arma);
  usar(componente<Dorvan>("PuertaFinal/Puzle5/Municion 1"));
  EXPECT_TRUE(arma.Cargada);
  // Aimed from just in front of the padlock chain.
  engine::SceneObject& mira = world().createObject("Mira");
  const engine::SceneObject* cadena = objeto("PuertaFinal/Puzle5/Puerta del candado/Cadena");
  ASSERT_NE(cadena, nullptr);
  // The aiming object keeps its default rotation, which faces along +z. Two units back on z
  // therefore puts the chain straight ahead of it.
  mira.transform().setPosition(cadena->transform().position() + engine::Vec3(0, 0, -2));
  // The gun now aims from this object and no longer from the player's view, so the shot does not
  // depend on where he stands.
  arma.camaraJugador = &mira;
  auto& candado = componente<PZ_5_Puerta>("PuertaFinal/Puzle5/Puerta del candado");
  const int antes = resueltos();
  arma.Interaccionar(Accion::Disparar, false);
  frames(1);
  EXPECT_TRUE(candado.Destruida());
  EXPECT_FALSE(cadena->activeSelf());
  EXPECT_EQ(resueltos(), antes + 1);
  EXPECT_EQ(veces(Eventos::Disparo), 1);
  EXPECT_EQ(veces(Eventos::CadenaRota), 1);

  // The second load, at the chain on the cell's body: it unchains for the stored record.
  auto& segunda = componente<Dorvan>("PuertaFinal/Puzle5/Municion 2");
  usar(segunda);
  EXPECT_TRUE(arma.Cargada);
  EXPECT_FALSE(segunda.object().activeSelf()) << "with the padlock broken the last box is used up";
  const engine::SceneObject* celda = objeto("Sotano/CuerpoEncadenado/Cadena de la celda");
  ASSERT_NE(celda, nullptr);
  // The gun still refers to the same aiming object, so moving it is enough to aim at the second
  // chain.
  mira.transform().setPosition(celda->transform().position() + engine::Vec3(0, 0, -2));
  arma.Interaccionar(Accion::Disparar, false);
  frames(1);
  EXPECT_FALSE(celda->activeSelf());
  // The shot at the cell is checked twice: the chain is gone from the scene, and the stored record
  // holds 1.
  EXPECT_EQ(componente<SaveDataPrefs>("ServiciosEscena").Unchained, 1);
  EXPECT_EQ(errores(), 0);
}

TEST_F(JuegoPuzles2, TheDroneFetchesTheStoreKeyFromUnderTheWeldedGate) {
  cargar(Dificultad::Extremo);
  auto& dron = componente<DR_Dron>("PuertaFinal/Puzle5/Dron");
  auto& llave = componente<DR_Llave>("Sotano/LlaveTrastero/Llave del trastero");
  // Set down on the basement floor in front of the gate, facing the store (west).
  dron.transform().setPosition({-10, -3.4f, 29});
  // A yaw of 270 faces toward -x, so accelerating lowers x and braking raises it again.
  dron.transform().setEulerAngles({0, 270, 0});
  // Gives the drone time to settle on the floor before the drive begins.
  frames(30);
  dron.Interaccionar(Accion::Manejar, false);
  frames(1);
  ASSERT_TRUE(dron.Usando());
  dron.Interaccionar(Accion::Acelerar, false);
  ASSERT_TRUE(hasta([&] { return dron.iman->llaveEnIman; }, 10)) << "under the gate to the key";
  // The accelerator is released before the brake is pressed, so the two are never held together.
  dron.Interaccionar(Accion::Acelerar, true);
  dron.Interaccionar(Accion::Frenar, false);
  // The start was x = -10, so passing -10.5 means the drone has backed almost all the way to it.
  ASSERT_TRUE(hasta([&] { return dron.transform().position().x > -10.5f; }, 10)) << "back out under the gate";
  dron.Interaccionar(Accion::Frenar, true);
  dron.Interaccionar(Accion::Salir, false);
  frames(1);
  // Used after the drive has ended, the drone gives up the key on its magnet, and the key is what
  // ends in the bag.
  usar(dron);
  EXPECT_EQ(IT_Cartera::cartera()->ElementoEnCartera(), &llave);
  EXPECT_EQ(veces(Eventos::LlaveEnIman), 1);
  EXPECT_EQ(veces(Eventos::DronTomado), 1);
  EXPECT_EQ(veces(Eventos::DronDejado), 1);
}

TEST_F(JuegoPuzles2, TheLeverOpensTheBoltedHallDoorAndTheTapesPlay) {
  cargar(Dificultad::Facil);
  auto& bateria = *world().findObjectOfType<PZ_Bateria>();
  usar(bateria);
  auto& palanca = componente<PZ_Palanca>("Sotano/Palanca/Palanca");
  usar(palanca);
  // The lever takes two uses: the first puts in the battery just picked up and the second pulls it
  // down.
  usar(palanca);
  EXPECT_TRUE(palanca.Bajada());
  EXPECT_TRUE(componente<IT_Puerta>("SalaPrincipal/D3/Puerta del pasillo")._abierta);
  EXPECT_EQ(world().findObjectsOfType<PZ_Casete>(true).size(), 5u);
  auto& cinta = componente<PZ_Casete>("SalaPrincipal/Casete2/Casete 2");
  usar(cinta);
  // The press alone starts the tape, so no release is sent.
  cinta.Interaccionar(Accion::Casete, false);
  frames(1);
  EXPECT_EQ(veces(Eventos::CaseteReproducido), 1);
  EXPECT_EQ(errores(), 0);
}

}  // namespace
