// Frame pacing on a fake clock, the pause's locked buttons and the stored graphics quality.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/ES_Escenas.h"
#include "game/core/FrameRateManager.h"
#include "game/core/QualitySettingsG.h"
#include "game/core/TEVRA_PAuse.h"
#include "game/core/fps.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

// A clock that the test moves; every reading lets 10 µs pass, so a spin on it ends, and a sleep moves
// it by exactly the time slept.
class RelojFalso : public FrameRateManager::Reloj {
 public:
  static constexpr double kPorLectura = 1e-5;
  double t = 0;
  std::vector<int> sueños;  // milliseconds, one entry per sleep
  int lecturas = 0;
  double Ahora() override {
    ++lecturas;
    t += kPorLectura;
    return t;
  }
  void Dormir(int ms) override {
    sueños.push_back(ms);
    t += ms / 1000.0;
  }
  bool SePuedeEsperar() const override { return true; }
};

class RitmoTest : public FlowTest {
 protected:
  // The pacer is made at `inicio` seconds on the fake clock, with the first frame time there.
  FrameRateManager& pacer(double inicio) {
    reloj_->t = inicio;
    auto& frm = make("Ritmo").addComponent<FrameRateManager>(reloj_);
    return frm;
  }
  std::shared_ptr<RelojFalso> reloj_ = std::make_shared<RelojFalso>();
};

TEST_F(RitmoTest, LiftsThePlatformLimitAtCreation) {
  engine::Quality::setVSyncCount(1);
  engine::Application::setTargetFrameRate(30);
  auto& frm = pacer(0);
  EXPECT_EQ(engine::Quality::vSyncCount(), 0);
  EXPECT_EQ(engine::Application::targetFrameRate(), 9999);
  EXPECT_NEAR(frm.nextFrameTime, 0.0, 1e-4);
}

// A frame that ends 5 ms after the previous deadline: 16.7 - 5 - 10 = 1.7 ms, so 1 ms of sleep, then a
// spin up to the deadline. The same after five hours of play: the clock is kept in double precision.
TEST_F(RitmoTest, SleepsWholeMillisecondsThenSpinsToTheDeadline) {
  for (const double inicio : {0.0, 5 * 3600.0}) {
    reloj_->sueños.clear();
    auto& frm = pacer(inicio);
    const double primera = frm.nextFrameTime;
    reloj_->t = primera + 0.005;
    frm.Acompasar();
    const double plazo = primera + 1.0 / 60.0;
    EXPECT_DOUBLE_EQ(frm.nextFrameTime, plazo);
    EXPECT_EQ(reloj_->sueños, std::vector<int>{1}) << "start " << inicio;
    EXPECT_GE(reloj_->t, plazo);
    EXPECT_LT(reloj_->t, plazo + 2 * RelojFalso::kPorLectura) << "the spin stops at the deadline";
    world().destroy(frm.object());
    step();
  }
}

TEST_F(RitmoTest, PacesAtTheEndOfEveryFrame) {
  auto& frm = pacer(0);
  for (int i = 1; i <= 5; ++i) {
    step();
    EXPECT_NEAR(frm.nextFrameTime, i / 60.0, 1e-4) << "frame " << i;
    EXPECT_GE(reloj_->t, frm.nextFrameTime);
  }
  EXPECT_EQ(reloj_->sueños.size(), 5u);
}

TEST_F(RitmoTest, AfterASlowFrameTheNextOnesRunBackToBackUntilCaughtUp) {
  auto& frm = pacer(0);
  const double inicio = frm.nextFrameTime;
  reloj_->t = 0.1;  // a frame of 100 ms
  int sinDormir = 0;
  for (int i = 1; i <= 12; ++i) {
    const std::size_t antes = reloj_->sueños.size();
    frm.Acompasar();
    EXPECT_NEAR(frm.nextFrameTime, inicio + i / 60.0, 1e-9) << "fixed steps from the start, never reset";
    if (reloj_->sueños.size() == antes)
      ++sinDormir;
    else
      break;
    reloj_->t += 0.001;  // each caught-up frame takes 1 ms of work
  }
  // Frame times 1/60 .. 6/60 lie behind 0.1 s plus the work; the seventh is ahead again.
  EXPECT_EQ(sinDormir, 6);
  EXPECT_GE(reloj_->t, frm.nextFrameTime);
}

TEST_F(FlowTest, HeadlessPacingUsesTheEngineClockAndNeverBlocks) {
  auto& frm = make("Ritmo").addComponent<FrameRateManager>();
  step(120);
  // The engine's clock follows the fixed 1/60 s frames, so the schedule stays just ahead of it.
  EXPECT_NEAR(frm.nextFrameTime - engine::Time::realtimeSinceStartup(), 1.0 / 60.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(FlowTest, FpsAsksForFiftyFramesPerSecond) {
  engine::Application::setTargetFrameRate(-1);
  make("Fps").addComponent<fps>();
  step();
  EXPECT_EQ(engine::Application::targetFrameRate(), 50);
}

class PausaTest : public FlowTest {
 protected:
  PausaTest() {
    lookpad_ = &make("Lookpad");
    ajustes_ = &make("Ajustes").addComponent<engine::Button>();
    cerrar_ = &make("Cerrar").addComponent<engine::Button>();
    pausa_ = &make("Pausa").addComponent<TEVRA_PAuse>();
    pausa_->Lookpad = lookpad_;
    pausa_->Settings = ajustes_;
    pausa_->Close = cerrar_;
    pausa_->tmscl = 1;
  }
  engine::Ref<engine::SceneObject> lookpad_;
  engine::Ref<engine::Button> ajustes_, cerrar_;
  engine::Ref<TEVRA_PAuse> pausa_;
};

TEST_F(PausaTest, LocksItsButtonsForAThirdOfASecondWhileTheGameRuns) {
  int clics = 0;
  cerrar_->onClick.addListener([&clics] { ++clics; });
  pausa_->Pause();
  EXPECT_FALSE(lookpad_->activeSelf());
  EXPECT_FALSE(ajustes_->interactable);
  EXPECT_FALSE(cerrar_->interactable);
  stepSeconds(0.25);
  cerrar_->press();
  EXPECT_EQ(clics, 0) << "a locked button ignores taps";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  const double antes = engine::Time::time();
  stepSeconds(0.1);
  EXPECT_GT(engine::Time::time(), antes) << "the game still ran during the wait";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(ajustes_->interactable);
  EXPECT_TRUE(cerrar_->interactable);
  cerrar_->press();
  EXPECT_EQ(clics, 1);

  const double parado = engine::Time::time();
  step(30);
  EXPECT_DOUBLE_EQ(engine::Time::time(), parado) << "paused: time stands still";
  pausa_->Unpause();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(lookpad_->activeSelf());
}

TEST_F(PausaTest, ResumesAtTheScenesTimeScale) {
  pausa_->tmscl = 0.5f;
  pausa_->Pause();
  stepSeconds(0.4);
  pausa_->Unpause();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

struct CasoCalidad {
  int guardado;  // -1: nothing stored
  int nivel;     // the platform level afterwards (2 before: unchanged)
  std::vector<std::string> eventos;
};

class CalidadTest : public FlowTest, public ::testing::WithParamInterface<CasoCalidad> {};

TEST_P(CalidadTest, AppliesTheStoredIndexWhenTheSceneStarts) {
  const CasoCalidad& caso = GetParam();
  engine::Quality::setLevel(2);
  if (caso.guardado >= 0) engine::StoredSettings::setInt(ES_Claves::Calidad, caso.guardado);
  auto& calidad = make("Calidad").addComponent<QualitySettingsG>();
  Diario diario;
  calidad.OnLowSup.addListener(diario.anotar("OnLowSup"));
  calidad.OnLow.addListener(diario.anotar("OnLow"));
  calidad.OnMed.addListener(diario.anotar("OnMed"));
  calidad.OnHigh.addListener(diario.anotar("OnHigh"));
  calidad.Onultra.addListener(diario.anotar("Onultra"));
  calidad.OnNoultra.addListener(diario.anotar("OnNoultra"));
  step();
  EXPECT_EQ(engine::Quality::level(), caso.nivel);
  EXPECT_EQ(diario.entradas, caso.eventos);
}

INSTANTIATE_TEST_SUITE_P(Indices, CalidadTest,
                         ::testing::Values(CasoCalidad{-1, 0, {"OnNoultra", "OnLowSup"}},
                                           CasoCalidad{0, 0, {"OnNoultra", "OnLowSup"}},
                                           CasoCalidad{1, 1, {"OnNoultra", "OnLow"}}, CasoCalidad{2, 2, {}},
                                           CasoCalidad{3, 3, {"OnNoultra", "OnMed"}},
                                           CasoCalidad{4, 4, {"OnNoultra", "OnHigh"}}, CasoCalidad{5, 5, {"Onultra"}},
                                           CasoCalidad{7, 2, {}}));

TEST_F(FlowTest, ChoosingAQualityStoresItWithoutApplyingIt) {
  auto& calidad = make("Calidad").addComponent<QualitySettingsG>();
  step();
  engine::Quality::setLevel(1);
  struct Boton {
    void (QualitySettingsG::*pulsar)();
    int indice;
  };
  for (const Boton b :
       {Boton{&QualitySettingsG::SuperLow, 0}, Boton{&QualitySettingsG::Low, 1}, Boton{&QualitySettingsG::Middle, 3},
        Boton{&QualitySettingsG::High, 4}, Boton{&QualitySettingsG::Ultra, 5}}) {
    (calidad.*b.pulsar)();
    EXPECT_EQ(engine::StoredSettings::getInt(ES_Claves::Calidad, -1), b.indice);
    EXPECT_FALSE(engine::StoredSettings::dirty()) << "saved at once";
    EXPECT_EQ(engine::Quality::level(), 1);
  }
}

}  // namespace
