// The puzzle chains of the main building played end to end through input only: the pilot walks with
// the keys, looks with the mouse and uses things with the hand key or a tap on the hand button.
#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/puzzles/PZ_1_Celular.h"
#include "game/puzzles/PZ_2_Espejo.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/Recorrido.h"

namespace {

TEST_F(RecorridoTest, PuzzleOneFromTheHallByKeys) {
  // The enemy looks past the player here: this run is about the chain; the whole game has it hunting.
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  ASSERT_TRUE(jugarPuzle1()) << fallo_;
  EXPECT_EQ(veces(Eventos::CajaFuerteAbierta), 1);
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Bisagra @ puzzle 1"});
  EXPECT_EQ(llevado(), nullptr) << "the diamond is used up";
  const std::vector<std::string> tomados = eventos(Eventos::Recogido);
  EXPECT_EQ(tomados, (std::vector<std::string>{"Combinacion", "Diamante"}));
}

TEST_F(RecorridoTest, PuzzleThreeFromTheHallByKeys) {
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  // The corridor's bolted door first: the battery, down the stair to the lever, and back up.
  ASSERT_TRUE(jugarPalanca()) << fallo_;
  EXPECT_EQ(veces(Eventos::BateriaColocada), 1);
  EXPECT_EQ(veces(Eventos::PalancaBajada), 1);
  ASSERT_TRUE(jugarPuzle3()) << fallo_;
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Escaner @ puzzle 3"});
}

// The chains of the harder games, on a building loaded with their difficulty.
class RecorridoDificilTest : public RecorridoTest {
 protected:
  void SetUp() override {}
  void empezar(ES_EstadoJuego::Dificultad dificultad) {
    piloto_.reset();
    run_.reset();  // the last building goes before the next is made, as a scene load does
    cargar(dificultad);
    piloto_ = std::make_unique<Piloto>(*run_);
    // The enemy looks past the player here: these runs are about the chains.
    world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  }
};

TEST_F(RecorridoDificilTest, PuzzleFourFromTheHallByKeys) {
  empezar(ES_EstadoJuego::Dificultad::Normal);
  ASSERT_TRUE(jugarPuzle4()) << fallo_;
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Armario del codigo @ puzzle 4"});
  EXPECT_EQ(veces(Eventos::TableroCompleto), 1);
  EXPECT_EQ(veces(Eventos::RecorridoTablero), 1) << "one walk shows the code";
  int trozos = 0;
  for (const std::string& tomado : eventos(Eventos::Recogido)) trozos += tomado.starts_with("Trozo");
  EXPECT_EQ(trozos, 3) << "each piece taken once";
  EXPECT_EQ(llevado(), nullptr);
}

// The lure by input: the mobile taken with the hand key and the call by its on-screen button; the
// enemy comes up from the basement, smashes the house phone and walks on.
TEST_F(RecorridoDificilTest, TheMobilesCallButtonLuresTheEnemyToTheHousePhone) {
  empezar(ES_EstadoJuego::Dificultad::Dificil);  // an enemy that hurries to the phone
  PZ_1_Celular& celular = *world().findObjectOfType<PZ_1_Celular>(true);
  ASSERT_TRUE(tomar(celular)) << fallo_;
  engine::SceneObject& llamar = *objeto("HUD/Barra/BotonLlamar");
  ASSERT_TRUE(piloto().hasta([&] { return llamar.getComponent<engine::Image>()->enabled(); }, 1));
  piloto().tocar(llamar);
  EXPECT_EQ(veces(Eventos::TelefonoSonando), 1);
  ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::TelefonoRoto) == 1; }, 60)) << "the enemy reaches the phone";
  piloto().esperar(0.5);
  EXPECT_FALSE(llamar.getComponent<engine::Image>()->enabled()) << "nothing more to call";
  const EN_Enemigo& enemigo = *world().findObjectOfType<EN_Enemigo>();
  EXPECT_EQ(enemigo.estadoActual, EN_Enemigo::EstadoEnemigo::Patrulla);
  piloto().tocar(llamar);
  EXPECT_EQ(veces(Eventos::TelefonoSonando), 1) << "a smashed phone never rings";
}

// Puzzle 2 by keys and by touch, where the cross button takes the hand button's place at the mirror.
TEST_F(RecorridoDificilTest, PuzzleTwoFromTheHallByKeysAndByTouch) {
  for (const bool tactil : {false, true}) {
    SCOPED_TRACE(tactil ? "touch" : "keys");
    empezar(ES_EstadoJuego::Dificultad::Dificil);
    piloto().tactil(tactil);
    const std::size_t desde = engine::Journal::entries().size();
    ASSERT_TRUE(jugarPuzle2()) << fallo_;
    std::vector<std::string> pasos;
    for (std::size_t i = desde; i < engine::Journal::entries().size(); ++i) {
      const engine::JournalEntry& e = engine::Journal::entries()[i];
      if (e.event == Eventos::EspejoSacudido || e.event == Eventos::EspejoLanzado || e.event == Eventos::BaulAbierto ||
          e.event == Eventos::PuzleResuelto)
        pasos.push_back(std::string(e.event) + ": " + e.object);
    }
    EXPECT_EQ(pasos, (std::vector<std::string>{"mirror shaken: Espejo", "mirror shaken: Espejo",
                                               "mirror shaken: Espejo", "mirror thrown: Espejo", "chest opened: Tapa",
                                               "puzzle solved: Puerta de la cabra @ puzzle 2"}));
    EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  }
}

// A whole game from the launch scene: the intro, the menu's start button, the difficulty chosen by a
// tap, the play button, the building with its enemies hunting, the puzzles the exit door asks for in
// the order 1, 3, 4, 2, 5, the exit door by the on-screen hand button, the ending, and back to the menu.
struct Partida {
  const char* nombre;  // the difficulty's name, as the menu's button reads it
  ES_EstadoJuego::Dificultad dificultad;
  int puzles;  // how many the exit door asks for
  std::uint64_t semilla;
  bool tactil;
  const char* guion;  // kept as this input script under ENCIERRO_GRABAR (seed 1)
  friend void PrintTo(const Partida& p, std::ostream* os) {
    *os << p.nombre << (p.tactil ? " by touch" : " by keys") << ", seed " << p.semilla;
  }
};

class PartidaTest : public RecorridoTest, public ::testing::WithParamInterface<Partida> {
 protected:
  void SetUp() override {}
  // From the launch scene to the building on `dificultad`, chosen in the menu by taps.
  void entrar(const Partida& p) {
    run_ = std::make_unique<SceneRun>("scenes/Intro.json");  // seeded 1, as the executable's runs are
    if (p.semilla != 1) engine::Random::seed(p.semilla);
    piloto_ = std::make_unique<Piloto>(*run_);
    piloto().esperar(8.0 - piloto().ahora());
    piloto().tocar(engine::Vec2(640, 350));  // start
    piloto().esperar(8.6 - piloto().ahora());
    elegirYJugar(p, 1);
  }
  // On the menu's start panel: the difficulty's button, then play.
  void elegirYJugar(const Partida& p, int cargasAntes) {
    if (p.dificultad != ES_EstadoJuego::Dificultad::Facil) {  // Facil is preselected
      engine::SceneObject* boton = nullptr;
      const std::string nombre = "Dificultad " + std::string(p.nombre);
      world().forEachObject([&](engine::SceneObject& o) {
        if (!boton && o.name() == nombre) boton = &o;
      });
      ASSERT_NE(boton, nullptr) << "the menu's " << p.nombre << " button";
      piloto().tocar(*boton);
      piloto().esperar(0.3);
    }
    piloto().tocar(engine::Vec2(640, 140));  // play
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Juego") == cargasAntes; }, 10));
    piloto().esperar(0.5);
    piloto().tactil(p.tactil);
    // Facil's and Normal's enemy is slow enough to play past; from Dificil on he keeps away from it.
    cauteloso_ =
        p.dificultad != ES_EstadoJuego::Dificultad::Facil && p.dificultad != ES_EstadoJuego::Dificultad::Normal;
    ASSERT_EQ(ES_EstadoJuego::estadoJuego->dificultad(), p.dificultad);
    ASSERT_EQ(PZ_Puerta_Final::puerta_Final->PuzlesTotales(), p.puzles);
  }
  // Puzzle n of the order, from wherever he is (puzzle 3 lies behind the basement lever's door).
  bool jugarPuzle(int n) {
    switch (n) {
      case 1:
        return jugarPuzle1();
      case 3:
        return jugarPalanca() && jugarPuzle3();
      case 4:
        return jugarPuzle4();
      case 2:
        return jugarPuzle2();
      case 5:
        return jugarPuzle5();
      default:
        return false;
    }
  }
  // Each puzzle the door asks for, in order, tried again after a catch; the door's count and the
  // journal follow each one.
  void resolver(const Partida& p) {
    const int antes = veces(Eventos::PuzleResuelto);
    for (int k = 0; k < p.puzles; ++k) {
      const int n = kOrden[static_cast<std::size_t>(k)];
      bool hecho = false;
      // Out of lives the building is gone (and its player with it): the game is lost, not retried.
      const auto enJuego = [&] {
        return piloto().hayJugador() && !(ES_EstadoEscena::estadoEscena && ES_EstadoEscena::estadoEscena->SinVidas());
      };
      for (int intento = 0; intento < 16 && !hecho; ++intento) {
        try {
          if ((hecho = jugarPuzle(n))) break;
          if (enJuego()) revivir();
        } catch (const Piloto::SinJugador&) {
          fallo_ += " (the building went in the middle of it)";
        }
        ASSERT_TRUE(enJuego()) << "the lives ran out at puzzle " << n << ": " << fallo_;
      }
      ASSERT_TRUE(hecho) << "puzzle " << n << ": " << fallo_;
      EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, k + 1) << "after puzzle " << n;
      const std::vector<std::string> resueltos = eventos(Eventos::PuzleResuelto);
      ASSERT_EQ(static_cast<int>(resueltos.size()), antes + k + 1) << "after puzzle " << n;
      EXPECT_TRUE(resueltos.back().ends_with("@ puzzle " + std::to_string(n))) << resueltos.back();
    }
  }
  void jugar(const Partida& p) {
    entrar(p);
    if (HasFatalFailure()) return;
    resolver(p);
    if (HasFatalFailure()) return;

    PZ_Puerta_Final& salida = *PZ_Puerta_Final::puerta_Final;
    bool fuera = false;
    for (int intento = 0; intento < 8 && !fuera; ++intento) {
      if (!irAZona({0, 0, 1.4f}) || !piloto().mirar(salida, {0, 1.3f, 0})) {
        revivir();
        continue;
      }
      engine::SceneObject& mano = *objeto("HUD/Barra/BotonMano");
      const engine::Image* luz = mano.getComponent<engine::Image>();
      for (int toque = 0; toque < 3 && !fuera; ++toque) {
        piloto().hasta([&] { return luz->enabled(); }, 0.5);  // lit: the unlocked door is in view
        piloto().frame();
        piloto().tocar(mano);
        fuera = veces(Eventos::SalidaUsada) > 0;
      }
    }
    ASSERT_TRUE(fuera) << "the exit door, by the hand button";
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Final") == 1; }, 6));
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Menu") == 2; }, 60));
    // ENCIERRO_GRABAR=content/playthroughs keeps the run of seed 1 as the input script the executable
    // plays on its own.
    if (const char* carpeta = std::getenv("ENCIERRO_GRABAR"); carpeta && p.semilla == 1 && p.guion)
      piloto().guardar(std::string(carpeta) + "/" + p.guion);
  }
  // Caught: waits for the revival before the next try.
  void revivir() {
    piloto().hasta([&] { return !piloto().jugador().Bloqueado(MotivoBloqueo::Captura); }, 30);
    piloto().esperar(1);
  }
  // The report's order of the moments that make the game.
  static std::vector<std::string> hitos() {
    std::vector<std::string> out;
    for (const engine::JournalEntry& e : engine::Journal::entries())
      if (e.event == Eventos::EscenaCargada || e.event == Eventos::PuzleResuelto || e.event == Eventos::SalidaUsada ||
          e.event == Eventos::PalancaBajada)
        out.push_back(std::string(e.event) + ": " + e.object);
    return out;
  }
  // What hitos() reads for a whole game of `puzles` puzzles.
  static std::vector<std::string> hitosDe(int puzles) {
    static const char* const kResuelto[] = {"",
                                            "Bisagra @ puzzle 1",
                                            "Puerta de la cabra @ puzzle 2",
                                            "Escaner @ puzzle 3",
                                            "Armario del codigo @ puzzle 4",
                                            "Puerta del candado @ puzzle 5"};
    std::vector<std::string> out = {"scene loaded: Intro", "scene loaded: Menu", "scene loaded: Juego"};
    for (int k = 0; k < puzles; ++k) {
      const int n = kOrden[static_cast<std::size_t>(k)];
      if (n == 3) out.push_back("lever pulled: Palanca");
      out.push_back(std::string("puzzle solved: ") + kResuelto[n]);
    }
    out.insert(out.end(), {"exit used: Puerta de salida", "scene loaded: Final", "scene loaded: Menu"});
    return out;
  }
  static constexpr std::array<int, 5> kOrden = {1, 3, 4, 2, 5};
};

TEST_P(PartidaTest, TheWholeGameFromTheIntroToTheMenu) {
  const Partida& p = GetParam();
  jugar(p);
  if (HasFatalFailure()) return;
  EXPECT_EQ(hitos(), hitosDe(p.puzles));
}

// A game over in the middle of a game, and a new one from the menu it leads back to: the building is
// loaded afresh, and the mirror thrown in the first game hangs on the wall again in the second.
class FinDelJuegoTest : public PartidaTest {
 protected:
  // Walks into the first enemy until the lives run out (it waits at its post in the basement after
  // each catch, so he goes down to it by the stair and then steps toward it).
  bool atrapadoHastaElFin() {
    const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
    if (!estado) return false;
    cauteloso_ = false;
    for (int vuelta = 0; vuelta < 12 && !estado->SinVidas(); ++vuelta) {
      if (!piloto().jugador().Bloqueado(MotivoBloqueo::Captura) && zona(piloto().pies()) != zonaLlamada("Sotano"))
        irAZona({-3, -3.5f, 28.5f});
      const int capturas = veces(Eventos::Atrapado);
      const double fin = piloto().ahora() + 30;
      while (veces(Eventos::Atrapado) == capturas && piloto().ahora() < fin) {
        const EN_Enemigo* enemigo = world().findObjectOfType<EN_Enemigo>();
        if (!enemigo) return false;
        piloto().irA(enemigo->transform().position(), 0.4, 0.3f);
      }
      if (!estado->SinVidas()) revivir();
    }
    return estado->SinVidas();
  }
};

TEST_F(FinDelJuegoTest, SixCatchesEndTheGameAndTheNextGameStillSolvesPuzzleTwo) {
  const Partida dificil{"Dificil", ES_EstadoJuego::Dificultad::Dificil, 4, 1, false, nullptr};
  entrar(dificil);
  if (HasFatalFailure()) return;
  // The first game throws the mirror.
  PZ_2_Espejo& primero = componente<PZ_2_Espejo>("PuertaFinal/Puzle2/Espejo");
  bool lanzado = false;
  for (int intento = 0; intento < 3 && !lanzado; ++intento)
    if (!(lanzado = jugarPuzle2() || primero._lanzado)) revivir();
  ASSERT_TRUE(lanzado) << fallo_;
  ASSERT_TRUE(PZ_2_Espejo::_primerEspejoTirado);

  ASSERT_TRUE(atrapadoHastaElFin()) << "six catches";
  ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::FinDelJuego) == 1; }, 10));
  ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Muerte") == 1; }, 10));
  ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Menu") == 2; }, 30)) << "back to the menu";

  // Play again: start, the difficulty, play.
  piloto().esperar(0.7);
  piloto().tocar(engine::Vec2(640, 350));
  piloto().esperar(0.6);
  elegirYJugar(dificil, 2);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(PZ_2_Espejo::_primerEspejoTirado) << "the new building's mirror hangs on the wall";
  const int antes = veces(Eventos::PuzleResuelto);
  bool resuelto = false;
  for (int intento = 0; intento < 12 && !resuelto; ++intento)
    if (!(resuelto = jugarPuzle2())) revivir();
  ASSERT_TRUE(resuelto) << fallo_;
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  EXPECT_EQ(eventos(Eventos::PuzleResuelto).back(), "Puerta de la cabra @ puzzle 2");
  EXPECT_EQ(veces(Eventos::PuzleResuelto), antes + 1);
  EXPECT_EQ(veces(Eventos::EspejoLanzado), 2) << "one mirror thrown in each game";
}

using D = ES_EstadoJuego::Dificultad;
// A seed moves the code, the right toy, the colours and the spots, and never makes the game unwinnable.
const Partida kFacil[] = {
    {"Facil", D::Facil, 2, 1, false, "facil-keys.json"}, {"Facil", D::Facil, 2, 2, false, nullptr},
    {"Facil", D::Facil, 2, 3, false, nullptr},           {"Facil", D::Facil, 2, 4, false, nullptr},
    {"Facil", D::Facil, 2, 5, false, nullptr},           {"Facil", D::Facil, 2, 6, false, nullptr},
    {"Facil", D::Facil, 2, 7, false, nullptr},           {"Facil", D::Facil, 2, 8, false, nullptr},
    {"Facil", D::Facil, 2, 9, false, nullptr},           {"Facil", D::Facil, 2, 10, false, nullptr},
    {"Facil", D::Facil, 2, 1, true, "facil-touch.json"}};
const Partida kDificiles[] = {
    {"Normal", D::Normal, 3, 1, false, "normal.json"},
    {"Normal", D::Normal, 3, 2, false, nullptr},
    {"Normal", D::Normal, 3, 3, false, nullptr},
};
// Not in the run list yet: the pilot does not yet keep clear of Dificil's enemy (it runs out of lives).
[[maybe_unused]] const Partida kDificil[] = {
    {"Dificil", D::Dificil, 4, 1, false, "dificil.json"},
};
// Not in the run list yet, for the same reason: five puzzles with the enemy hunting.
[[maybe_unused]] const Partida kExtremo[] = {
    {"Extremo", D::Extremo, 5, 1, false, "extremo.json"},
};
// All five puzzles, with both enemies leaving him alone.
const Partida kFantasma[] = {
    {"Fantasma", D::Fantasma, 5, 1, false, "fantasma.json"},
    {"Fantasma", D::Fantasma, 5, 2, false, nullptr},
    {"Fantasma", D::Fantasma, 5, 3, false, nullptr},
    {"Fantasma", D::Fantasma, 5, 4, false, nullptr},
};

std::string nombreDe(const ::testing::TestParamInfo<Partida>& info) {
  const Partida& p = info.param;
  return std::string(p.nombre) + (p.tactil ? "ByTouch" : "ByKeys") + "Seed" + std::to_string(p.semilla);
}
INSTANTIATE_TEST_SUITE_P(Facil, PartidaTest, ::testing::ValuesIn(kFacil), nombreDe);
INSTANTIATE_TEST_SUITE_P(Dificultades, PartidaTest, ::testing::ValuesIn(kDificiles), nombreDe);
INSTANTIATE_TEST_SUITE_P(Fantasma, PartidaTest, ::testing::ValuesIn(kFantasma), nombreDe);

}  // namespace
