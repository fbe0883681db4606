// The puzzle chains of the main building played end to end through input only: the pilot walks with
// the keys, looks with the mouse and uses things with the hand key or a tap on the hand button.
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/puzzles/PZ_1_Celular.h"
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

// The lure by input: the mobile taken with the hand key and the call by its on-screen button; the
// enemy comes up from the basement, smashes the house phone and walks on.
TEST_F(RecorridoTest, TheMobilesCallButtonLuresTheEnemyToTheHousePhone) {
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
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

TEST_F(RecorridoTest, PuzzleThreeFromTheHallByKeys) {
  world().findObjectOfType<EN_Vision>()->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, true);
  // The corridor's bolted door first: the battery, down the stair to the lever, and back up.
  ASSERT_TRUE(jugarPalanca()) << fallo_;
  EXPECT_EQ(veces(Eventos::BateriaColocada), 1);
  EXPECT_EQ(veces(Eventos::PalancaBajada), 1);
  ASSERT_TRUE(jugarPuzle3()) << fallo_;
  EXPECT_EQ(eventos(Eventos::PuzleResuelto), std::vector<std::string>{"Escaner @ puzzle 3"});
}

// The whole game on Facil, from the launch scene: the intro, the menu's start and play buttons, the
// building with the first enemy hunting, puzzles 1 and 3, the exit door by the on-screen hand button,
// the ending, and back to the menu.
class PartidaTest : public RecorridoTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  void SetUp() override {}
  void jugar(std::uint64_t seed, bool tactil = false) {
    run_ = std::make_unique<SceneRun>("scenes/Intro.json");  // seeded 1, as the executable's runs are
    if (seed != 1) engine::Random::seed(seed);
    piloto_ = std::make_unique<Piloto>(*run_);
    piloto().esperar(8.0 - piloto().ahora());
    piloto().tocar(engine::Vec2(640, 350));  // start
    piloto().esperar(8.6 - piloto().ahora());
    piloto().tocar(engine::Vec2(640, 140));  // play, on the preselected Facil
    ASSERT_TRUE(piloto().hasta([&] { return veces(Eventos::EscenaCargada, "Juego") == 1; }, 10));
    piloto().esperar(0.5);
    piloto().tactil(tactil);
    ASSERT_EQ(PZ_Puerta_Final::puerta_Final->PuzlesTotales(), 2);

    bool uno = false, tres = false;
    for (int intento = 0; intento < 8 && !(uno && tres); ++intento) {
      if (!uno) uno = jugarPuzle1();
      if (uno && !tres) tres = jugarPalanca() && jugarPuzle3();
      if (!(uno && tres)) revivir();
    }
    ASSERT_TRUE(uno && tres) << fallo_;

    PZ_Puerta_Final& salida = *PZ_Puerta_Final::puerta_Final;
    bool fuera = false;
    for (int intento = 0; intento < 4 && !fuera; ++intento) {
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
    // plays on its own (facil-keys.json, facil-touch.json).
    if (const char* carpeta = std::getenv("ENCIERRO_GRABAR"); carpeta && seed == 1)
      piloto().guardar(std::string(carpeta) + (tactil ? "/facil-touch.json" : "/facil-keys.json"));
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
};

const std::vector<std::string> kHitos = {"scene loaded: Intro",         "scene loaded: Menu",
                                         "scene loaded: Juego",         "puzzle solved: Bisagra @ puzzle 1",
                                         "lever pulled: Palanca",       "puzzle solved: Escaner @ puzzle 3",
                                         "exit used: Puerta de salida", "scene loaded: Final",
                                         "scene loaded: Menu"};

// A seed moves the code, the right toy and the colours, and never makes the game unwinnable.
TEST_P(PartidaTest, TheFacilGameFromTheIntroToTheMenuByKeys) {
  jugar(GetParam());
  EXPECT_EQ(hitos(), kHitos);
}

// The same game with the touch controls: the stick, the look pad and the on-screen buttons.
TEST_F(PartidaTest, TheFacilGameFromTheIntroToTheMenuByTouch) {
  jugar(1, true);
  EXPECT_EQ(hitos(), kHitos);
}

INSTANTIATE_TEST_SUITE_P(Semillas, PartidaTest, ::testing::Range<std::uint64_t>(1, 11));

}  // namespace
