// The exit door of the main building: which puzzle roots each difficulty switches on, the door that
// unlocks itself once the count reaches the total (and lights the hand button), and the ending.
#include <array>
#include <memory>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/puzzles/JuegoPuzles.h"

namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

// Checks the exit door in the loaded game scene, from the puzzles a difficulty asks for to the
// ending. Each row here pairs a difficulty with the total the door must report and the roots that
// must be active, and RaicesTest loads the scene once per row. The later fixture loads Facil,
// whose total of 2 keeps the counts short, and drives the single door through its count, its
// collider and its use. The number of active roots in a row equals its total, otherwise the door
// would wait for a puzzle that is not in play.
struct CasoRaices {
  const char* nombre;
  std::optional<Dificultad> dificultad;  // none: no game state in the scene
  std::int32_t total;
  std::array<bool, 5> activas;  // roots 1 to 5
};

class RaicesTest : public JuegoPuzlesTest, public ::testing::WithParamInterface<CasoRaices> {};

TEST_P(RaicesTest, TheDifficultySwitchesOnTheFirstPuzzlesOfTheOrderAndNoOthers) {
  const CasoRaices& c = GetParam();
  // The second argument is true only for the row without a difficulty.
  cargar(c.dificultad, !c.dificultad);
  const PZ_Puerta_Final& puerta = *PZ_Puerta_Final::puerta_Final;
  EXPECT_EQ(puerta.PuzlesTotales(), c.total);
  for (int i = 0; i < 5; ++i) {
    const engine::SceneObject* raiz = objeto("PuertaFinal/Puzle" + std::to_string(i + 1));
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->activeSelf(), c.activas[static_cast<std::size_t>(i)]) << "root " << i + 1;
  }
  int avisos = 0;
  // Adds 1 for each warning that names the door's class. A missing game state must be reported
  // exactly once, and a present one not at all.
  for (const engine::LogLine& l : engine::log::lines())
    avisos += l.level == engine::LogLevel::Warning && l.text.find("PZ_Puerta_Final") != std::string::npos;
  EXPECT_EQ(avisos, c.dificultad ? 0 : 1);

  // No item of a switched-off puzzle has taken a spawn spot: every spot's item is in play.
  world().forEachObject([](engine::SceneObject& o) {
    if (const OJ_Posicion* spot = o.getComponent<OJ_Posicion>(); spot && spot->interactivoActivar) {
      EXPECT_TRUE(spot->interactivoActivar->object().activeInHierarchy()) << o.name();
    }
  });
}

// Read together, the rows give the order in which roots are added: 1 and 3 for Facil, then 4 for
// Normal, 2 for Dificil and 5 for Extremo. Normal therefore skips root 2 although it uses root 4.
INSTANTIATE_TEST_SUITE_P(
    Juego, RaicesTest,
    ::testing::Values(CasoRaices{"Extremo", Dificultad::Extremo, 5, {true, true, true, true, true}},
                      CasoRaices{"Dificil", Dificultad::Dificil, 4, {true, true, true, true, false}},
                      CasoRaices{"Normal", Dificultad::Normal, 3, {true, false, true, true, false}},
                      CasoRaices{"Facil", Dificultad::Facil, 2, {true, false, true, false, false}},
                      CasoRaices{"Fantasma", Dificultad::Fantasma, 5, {true, true, true, true, true}},
                      CasoRaices{"SinEstado", std::nullopt, 2, {true, false, true, false, false}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// 7 and -1 lie outside the table on either side; both fall back to 2, the same total as Facil.
TEST(PuzlesPorDificultad, NoValueOrOneOutsideTheTableAsksForTwo) {
  EXPECT_EQ(PZ_Puerta_Final::PuzlesPorDificultad(std::nullopt), 2);
  EXPECT_EQ(PZ_Puerta_Final::PuzlesPorDificultad(7), 2);
  EXPECT_EQ(PZ_Puerta_Final::PuzlesPorDificultad(-1), 2);
}

class PuertaFinalTest : public JuegoPuzlesTest {
 protected:
  void SetUp() override { cargar(Dificultad::Facil); }
  PZ_Puerta_Final& puerta() { return *PZ_Puerta_Final::puerta_Final; }
  // The door's collider is what tells a locked door from an unlocked one in these tests.
  bool colliderOn() { return puerta().colliderPuerta->enabled(); }
};

TEST_F(PuertaFinalTest, TheDoorUnlocksItselfWhenTheCountReachesTheTotalAndLightsTheHand) {
  EXPECT_FALSE(colliderOn());
  EXPECT_FALSE(puerta().VisibleParaMano);
  puerta().Nuevo_Puzle_Desbloqueado();
  frames(2);
  EXPECT_FALSE(colliderOn()) << "one of two";
  EXPECT_FALSE(puerta().VisibleParaMano);
  puerta().Nuevo_Puzle_Desbloqueado();
  frames(1);
  EXPECT_TRUE(colliderOn());
  EXPECT_TRUE(puerta().VisibleParaMano);
}

// No method is called here, so the door must compare the count itself during the frame. The
// comparison is "at least": 3 against a total of 2 still unlocks.
TEST_F(PuertaFinalTest, ACountWrittenDirectlyUnlocksItToo) {
  puerta().puzles_Desbloqueados = 3;  // the count may pass the total
  frames(1);
  EXPECT_TRUE(colliderOn());
}

// The collider goes on even when the answer is false, so callers cannot take an enabled collider
// as proof that the count was reached. No frame runs in between: the method acts at once.
TEST_F(PuertaFinalTest, ADirectCallBelowTheTotalEnablesTheColliderAndAnswersFalse) {
  EXPECT_FALSE(puerta().Puerta_Desbloqueada());
  EXPECT_TRUE(colliderOn());
  puerta().puzles_Desbloqueados = 2;
  EXPECT_TRUE(puerta().Puerta_Desbloqueada());
}

TEST_F(PuertaFinalTest, UsingTheDoorPlaysTheEndingOnceAndLoadsTheEndingScene) {
  puerta().puzles_Desbloqueados = 2;
  frames(1);
  const double t0 = engine::Time::unscaledTime();
  puerta().Interaccionar(Accion::Recoger, false);
  // A second use before any frame has run must not start another ending; the event count below
  // stays at 1.
  puerta().Interaccionar(Accion::Recoger, false);
  frames(1);
  EXPECT_EQ(veces(Eventos::SalidaUsada, "Puerta de salida"), 1);
  EXPECT_FALSE(puerta().VisibleParaMano) << "the hand goes dark once the ending runs";
  EXPECT_FALSE(objeto("Sotano/InicioEnemigo/Enemigo")->activeSelf());
  EXPECT_TRUE(objeto("FinalNegro/Negro")->activeSelf());
  EXPECT_TRUE(componente<JG_Jugador>("Jugador").MovimientoBloqueado());
  float volumen = 0;
  ASSERT_TRUE(puerta().audioTotal->audioMixer().getFloat(PZ_Puerta_Final::kParametroVolumen, volumen));
  EXPECT_FLOAT_EQ(volumen, PZ_Puerta_Final::kVolumenSilencio);

  ES_EscenaCargando& cargando = componente<ES_EscenaCargando>("PanelCarga");
  // Waits until just short of the 3.5 s delay, measured in unscaled time from the first use, to
  // show that the load has not begun.
  hasta([&] { return engine::Time::unscaledTime() - t0 > 3.45; }, 5);
  EXPECT_FALSE(cargando.Cargando()) << "the load comes 3.5 s after the use";
  // A use this late must not restart the delay. If it did, the load would come near 6.95 s,
  // missing both the 1 s wait and the 0.1 s tolerance that follow.
  puerta().Interaccionar(Accion::Recoger, false);
  EXPECT_TRUE(hasta([&] { return veces(Eventos::EscenaCargada, "Final") == 1; }, 1));
  EXPECT_NEAR(engine::Time::unscaledTime() - t0, 3.5, 0.1);
  EXPECT_EQ(veces(Eventos::SalidaUsada), 1);
}

}  // namespace
