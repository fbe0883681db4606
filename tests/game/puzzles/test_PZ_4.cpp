// Puzzle 4: the ouija board, its pieces and walk, and the code door with its three dials.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Eventos.h"
#include "game/puzzles/PZ_4_Marcador.h"
#include "game/puzzles/PZ_4_Ouija.h"
#include "game/puzzles/PZ_4_Puerta.h"
#include "game/puzzles/PZ_4_TrozoOuija.h"
#include "game/puzzles/PZ_Textos.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using engine::Vec3;

namespace {

// Builds a complete ouija puzzle in a test world and plays it by taking objects, using them and
// stepping frames. The board holds three groups of symbol spots and has one target in each; the
// targets' names spell the code of the door it refers to, and the three dials refer to that same
// door. Once its three pieces are in place, a use starts the visor's walk over the targets. montar
// fills the pointers the tests share, and two listeners count completions and walks. Tests that
// need a known code overwrite the drawn one after mounting.
class Ouija : public PuzzleTest {
 protected:
  Ouija() { montar(1.2f); }

  void montar(float tiempo) {
    tablero = &interactivo<PZ_4_Ouija>("Ouija", {0, 0.8f, 3});
    tablero->tiempoMovimiento = tiempo;
    tablero->tiempoSobreLetra = 1;
    engine::SceneObject& b = tablero->object();
    visor = &make("Visor", &b);
    tablero->visorOuija = visor;
    float x = -0.5f;
    // x runs on through all three groups while z starts again at -0.3 in each, so the 17 spots
    // have different places and headings. The first is at x -0.5, turned -20 degrees; the last is
    // at about x 0.62, turned 24.8.
    for (const char* grupo : {"ABCDEF", "RSTUVW", "12345"}) {
      PZ_4_Ouija::Puntos& lista = grupo[0] == 'A'   ? tablero->letras_1
                                  : grupo[0] == 'R' ? tablero->letras_2
                                                    : tablero->numeros;
      float z = -0.3f;
      for (const char* c = grupo; *c; ++c, x += 0.07f, z += 0.02f) {
        engine::SceneObject& punto = make(std::string(1, *c), &b);
        punto.transform().setLocalPosition({x, 0.01f, z});
        punto.transform().setLocalEulerAngles({0, x * 40, 0});
        lista.push_back(&punto);
      }
    }
    for (int i = 0; i < 3; ++i) {
      auto& t = llevable<PZ_4_TrozoOuija>("Trozo" + std::to_string(i), {-1.f + i, 0.1f, 1});
      tablero->trozosScript.push_back(&t);
      engine::SceneObject& hueco = make("Hueco" + std::to_string(i), &b);
      // Hidden at first, so an active slot later proves that its piece was placed.
      hueco.setActive(false);
      tablero->trozosTablero.push_back(&hueco);
    }
    tablero->OnLastPeace.addListener([this] { ++completas; });
    tablero->OnComletePict.addListener([this] { ++recorridos; });
    codigo = &make("Codigo").addComponent<PZ_4_Puerta>();
    tablero->puerta = codigo;
    TipoMarcador tipos[3] = {TipoMarcador::Letra1, TipoMarcador::Letra2, TipoMarcador::Numero};
    for (int i = 0; i < 3; ++i) {
      marcadores[i] = &interactivo<PZ_4_Marcador>("Marcador" + std::to_string(i), {2 + 0.25f * i, 1.2f, 3});
      marcadores[i]->tipo = tipos[i];
      marcadores[i]->puerta = codigo;
    }
    codigo->marcador1 = marcadores[0];
    codigo->marcador2 = marcadores[1];
    codigo->marcador3 = marcadores[2];
    // A child of the door, because posicionFinalMarcador is compared with its local position.
    marca = &make("Marca", &codigo->object());
    codigo->marcador = marca;
    codigo->posicionFinalMarcador = {0, 0.1f, 0};
    // The tests read the targets and the code straight after construction, so every reference has
    // to be set before this frame runs.
    step();
  }
  void completar() {
    for (auto& t : tablero->trozosScript) {
      tomar(*t);
      usar(*tablero);
    }
  }
  // Waits out each turn before the next use, so the dial is at rest on return. A test that looks
  // at a turn halfway calls usar itself.
  void girar(PZ_4_Marcador& m, int pasos) {
    for (int i = 0; i < pasos; ++i) {
      usar(m);
      while (m.Girando()) step();
    }
  }

  PZ_4_Ouija* tablero = nullptr;
  engine::SceneObject* visor = nullptr;
  PZ_4_Puerta* codigo = nullptr;
  PZ_4_Marcador* marcadores[3] = {};
  engine::SceneObject* marca = nullptr;
  int completas = 0;
  int recorridos = 0;
};

TEST_F(Ouija, TheCodeIsSpelledByTheFirstSpotsOfTheShuffledGroups) {
  const auto objetivos = tablero->Objetivos();
  ASSERT_EQ(codigo->codigo.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string(1, codigo->codigo[i]), objetivos[i]->name());
  // The order of the groups matters too: first a letter of A to F, then one of R to W, then a
  // digit.
  EXPECT_NE(std::string("ABCDEF").find(codigo->codigo[0]), std::string::npos);
  EXPECT_NE(std::string("RSTUVW").find(codigo->codigo[1]), std::string::npos);
  EXPECT_NE(std::string("12345").find(codigo->codigo[2]), std::string::npos);
}

TEST_F(Ouija, PiecesFillTheirSlotsAndAReturnedPieceCountsNoMore) {
  usar(*tablero);
  EXPECT_EQ(pista(), PZ_Textos::OuijaIncompleta);
  auto& t0 = *tablero->trozosScript[0];
  tomar(t0);
  usar(*tablero);
  EXPECT_TRUE(tablero->trozosTablero[0]->activeSelf());
  EXPECT_FALSE(t0.object().activeSelf());
  EXPECT_EQ(tablero->TrozosColocados(), 1);
  // A container shows the placed piece again: it fills nothing twice.
  t0.object().setActive(true);
  step();
  tomar(t0);
  usar(*tablero);
  EXPECT_EQ(tablero->TrozosColocados(), 1);
  EXPECT_FALSE(tablero->Completada());
  completar();
  EXPECT_TRUE(tablero->Completada());
  EXPECT_EQ(completas, 1);
  for (auto& h : tablero->trozosTablero) EXPECT_TRUE(h->activeSelf());
}

// The move takes 1.2 s, which is no multiple of a third: the fourth frame ends at 1.33 s, so an
// unclamped step would overshoot. The 1 s rest on a symbol spans several frames, so the exact
// position can be seen at a frame's end. Twenty frames, about 6.7 s, bound the wait for each
// symbol.
TEST_F(Ouija, TheWalkEndsExactlyOnEachSymbolEvenWithLongFrames) {
  completar();
  usar(*tablero);
  EXPECT_EQ(recorridos, 1);
  EXPECT_TRUE(tablero->Recorriendo());
  usar(*tablero);
  EXPECT_EQ(recorridos, 1) << "a use during the walk does nothing";
  const auto objetivos = tablero->Objetivos();
  for (engine::SceneObject* objetivo : objetivos) {
    // Long frames: a third of a second each, as the engine's cap allows.
    for (int i = 0;
         i < 20 && glm::distance(visor->transform().localPosition(), objetivo->transform().localPosition()) > 0; ++i)
      step(1, 1.0 / 3);
    EXPECT_EQ(visor->transform().localPosition(), objetivo->transform().localPosition()) << objetivo->name();
  }
  while (tablero->Recorriendo()) step();
  // The visor stays on the third symbol when the walk is over.
  EXPECT_EQ(visor->transform().localPosition(), objetivos[2]->transform().localPosition());
}

class OuijaTiempoCero : public Ouija {
 protected:
  // The base constructor has already mounted a board with 1.2 s, so the scene is reloaded and
  // mounted again with 0. The log is cleared in between, so the warning counted by the test
  // belongs to the second mount.
  OuijaTiempoCero() {
    recargar();
    engine::log::clear();
    montar(0);
  }
};

TEST_F(OuijaTiempoCero, ANonPositiveMoveTimeIsRefusedWithAWarningAndTheWalkStillArrives) {
  EXPECT_GE(tablero->tiempoMovimiento, PZ_4_Ouija::kTiempoMinimo);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
  completar();
  usar(*tablero);
  while (tablero->Recorriendo()) step();
  EXPECT_EQ(visor->transform().localPosition(), tablero->Objetivos()[2]->transform().localPosition());
}

// Each string is longer than its table to force the wrap: seven steps from A give B C D E F A B,
// six steps from 1 give 2 3 4 5 1 2.
TEST_F(Ouija, EachDialStepsThroughItsOwnTableAndWrapsAround) {
  const struct {
    int marcador;
    const char* vistos;
  } casos[] = {{0, "BCDEFAB"}, {1, "STUVWRS"}, {2, "234512"}};
  codigo->codigo = "---";  // no solve while stepping
  for (const auto& c : casos) {
    PZ_4_Marcador& m = *marcadores[c.marcador];
    EXPECT_EQ(m.ObtenerDigito(), c.marcador == 0 ? 'A' : c.marcador == 1 ? 'R' : '1');
    for (const char* v = c.vistos; *v; ++v) {
      girar(m, 1);
      EXPECT_EQ(m.ObtenerDigito(), *v);
      // digito is an index into the dial's table and must wrap with it: 0 to 5 for letters, 0 to 4
      // for numbers.
      EXPECT_GE(m.digito, 0);
      EXPECT_LT(m.digito, c.marcador == 2 ? 5 : 6);
    }
  }
}

TEST_F(Ouija, TheCodeSolvesAtTheEndOfTheCompletingStepAndCountsOnce) {
  // One step from the starting A, R and 1 on each dial.
  codigo->codigo = "BS2";
  girar(*marcadores[0], 1);
  girar(*marcadores[1], 1);
  // Not girar, which would wait for the turn to end and miss the moment before the solve.
  usar(*marcadores[2]);
  EXPECT_FALSE(codigo->Completada()) << "not at the start of the step";
  seconds(0.4);
  EXPECT_FALSE(codigo->Completada());
  seconds(0.15);
  EXPECT_TRUE(codigo->Completada());
  EXPECT_EQ(resueltos(), 1);
  for (auto* m : marcadores) EXPECT_TRUE(m->completado);
  // The solve plays out in stages: the marker has arrived after 0.8 s, and 0.4 s later the dials
  // are spinning on their own.
  seconds(0.8);
  EXPECT_EQ(marca->transform().localPosition(), codigo->posicionFinalMarcador);
  seconds(0.4);
  for (auto* m : marcadores) EXPECT_TRUE(m->GirandoSiempre());
  const char antes = marcadores[0]->ObtenerDigito();
  usar(*marcadores[0]);
  EXPECT_FALSE(marcadores[0]->Girando()) << "a solved dial no longer turns by hand";
  EXPECT_EQ(marcadores[0]->ObtenerDigito(), antes);
  // Checking a solved code again must not count a second solve.
  codigo->ComprobarCodigo();
  step();
  EXPECT_EQ(resueltos(), 1);
}

TEST_F(Ouija, AWrongCombinationDoesNothing) {
  // The dials pass through AR1, BR1, BS1 and BS2, so AR2 never shows, though the last digit
  // matches at the end.
  codigo->codigo = "AR2";
  girar(*marcadores[0], 1);
  girar(*marcadores[1], 1);
  girar(*marcadores[2], 1);
  EXPECT_FALSE(codigo->Completada());
  EXPECT_EQ(resueltos(), 0);
}

}  // namespace
