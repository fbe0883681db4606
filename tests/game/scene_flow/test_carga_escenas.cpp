// Scene loading behind the loading panel, the timed hand-overs of the intro and the end scenes, and the
// intro's skip.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Slider.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/EndToMenu.h"
#include "game/core/IntroToMenu.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

class CargaTest : public FlowTest {
 protected:
  CargaTest() {
    auto& panel = make("Panel de carga");
    panel.setActive(false);
    panel_ = &panel;
    // The bar survives the scene swap so that its last value can be read afterwards.
    auto& barra = make("Barra");
    world().keepAcrossScenes(barra);
    barra_ = &barra.addComponent<engine::Slider>();
    cargador_ = &make("Carga").addComponent<ES_EscenaCargando>();
    cargador_->barraCargando = barra_;
    cargador_->contenedor = panel_;
  }

  engine::Ref<engine::SceneObject> panel_;
  engine::Ref<engine::Slider> barra_;
  engine::Ref<ES_EscenaCargando> cargador_;
};

TEST_F(CargaTest, ASecondRequestWhileLoadingIsDropped) {
  cargador_->CargarEscenaAsyncronica("Menu");
  cargador_->CargarEscenaAsyncronica("Juego");
  EXPECT_TRUE(panel_->activeSelf());
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
  EXPECT_NE(world().find("Menu de prueba"), nullptr);
  EXPECT_EQ(world().find("Juego de prueba"), nullptr);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 0u) << "the loader drops it before the engine sees it";
}

TEST_F(CargaTest, TheBarShowsProgressOverNinetyPercent) {
  cargador_->CargarEscenaAsyncronica("Menu");
  ASSERT_TRUE(cargador_->Carga());
  const auto carga = cargador_->Carga();
  bool vio045 = false, vio09 = false;
  for (int frame = 0; frame < 10 && !carga->done(); ++frame) {
    // The routine reads the progress the load had at the start of the frame.
    const float progreso = carga->progress();
    step();
    ASSERT_TRUE(barra_);
    EXPECT_FLOAT_EQ(barra_->value(), std::min(progreso / 0.9f, 1.0f)) << "progress " << progreso;
    if (std::abs(progreso - 0.45f) < 1e-6f) {
      vio045 = true;
      EXPECT_FLOAT_EQ(barra_->value(), 0.5f);
    }
    if (progreso >= 0.9f) {
      vio09 = true;
      EXPECT_FLOAT_EQ(barra_->value(), 1.0f);
    }
  }
  EXPECT_TRUE(vio045);
  EXPECT_TRUE(vio09);
  EXPECT_TRUE(carga->done());
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

// A scene missing from the build list fails at once; a broken scene file fails on the first load step.
// Either way the current scene goes on, the panel goes away and the next load works.
class CargaFallidaTest : public CargaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CargaFallidaTest, AFailedLoadKeepsTheSceneAndFreesTheLoader) {
  cargador_->CargarEscenaAsyncronica(GetParam());
  step(3);
  EXPECT_FALSE(cargador_->Cargando());
  EXPECT_GE(engine::log::count(engine::LogLevel::Error), 1u);
  ASSERT_TRUE(cargador_) << "the current scene is still running";
  EXPECT_NE(world().find("Carga"), nullptr);
  EXPECT_FALSE(panel_->activeSelf());

  cargador_->CargarEscenaAsyncronica("Menu");
  EXPECT_TRUE(panel_->activeSelf());
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Escenas, CargaFallidaTest, ::testing::Values("Bodega", "Roto"));

TEST_F(CargaTest, ALoaderDeactivatedDuringALoadTakesTheNextRequest) {
  cargador_->CargarEscenaAsyncronica("Roto");  // fails on its first load step
  ASSERT_TRUE(cargador_->Cargando());
  cargador_->object().setActive(false);  // stops its routine
  EXPECT_FALSE(cargador_->Cargando());
  step(3);
  cargador_->object().setActive(true);
  cargador_->CargarEscenaAsyncronica("Menu");
  EXPECT_TRUE(cargador_->Cargando()) << "the request is taken, not dropped";
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(CargaTest, AnUnknownSceneFailsWithinTheCallAndNeverSetsTheBar) {
  barra_->setValue(0.3f);
  cargador_->CargarEscenaAsyncronica("NoExiste");
  EXPECT_FALSE(cargador_->Cargando());
  EXPECT_FLOAT_EQ(barra_->value(), 0.3f);
}

TEST_F(CargaTest, LoadAtStartWhenAsked) {
  auto& otro = make("Otro cargador").addComponent<ES_EscenaCargando>();
  otro.cargarAlIniciar = true;  // read by start(), on the next frame
  otro.escenaCargar = "Menu";
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(CargaTest, EndToMenuWithNoDelayStartsTheLoadOnTheNextFrame) {
  auto& fin = make("Fin").addComponent<EndToMenu>();
  fin.OmgDelay = 0;
  fin.GoToMenushkaBefore();
  EXPECT_FALSE(cargador_->Cargando());
  step();
  EXPECT_TRUE(cargador_->Cargando());
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(CargaTest, EndToMenuWaitsItsDelay) {
  auto& fin = make("Fin").addComponent<EndToMenu>();
  fin.OmgDelay = 2;
  fin.GoToMenushkaBefore();
  stepSeconds(1.9);
  EXPECT_FALSE(cargador_->Cargando());
  step(7);  // to 2.02 s: the load runs for a few frames before the scene changes
  ASSERT_TRUE(cargador_);
  EXPECT_TRUE(cargador_->Cargando());
}

TEST_F(FlowTest, TheIntroHandsOverToTheMenuAfterSevenPointThreeSeconds) {
  world().loadSceneNow("Intro");
  stepSeconds(7.2);
  EXPECT_EQ(world().activeSceneName(), "Intro");
  stepSeconds(0.2);
  EXPECT_EQ(world().activeSceneName(), "Menu");
  EXPECT_NE(world().find("Menu de prueba"), nullptr);
}

// The intro's skip button moves its timeline on to the end and starts the menu at once; pressed again
// after that point it changes nothing.
TEST_F(FlowTest, TheIntroSkipButtonGoesStraightToTheMenu) {
  engine::Screen::setSize(1280, 720);
  world().loadSceneNow("Intro");
  stepSeconds(1);
  ASSERT_NE(world().find("Canvas Intro/Titulo"), nullptr) << "the intro's timeline shows its title";
  const auto clic = [] {
    engine::Input::pushEvent(engine::InputEvent::mouseMove({1170, 58}));
    engine::Input::pushEvent(engine::InputEvent::mouseButton(0, true));
  };
  clic();
  step(2);
  engine::Input::pushEvent(engine::InputEvent::mouseButton(0, false));
  step();
  EXPECT_EQ(world().find("Canvas Intro/Titulo"), nullptr) << "the timeline is past the title";
  stepSeconds(0.5);
  EXPECT_EQ(world().activeSceneName(), "Menu") << "long before 7.3 s";
}

TEST_F(FlowTest, EndToMenuWithoutALoaderWarnsAndStays) {
  world().loadSceneNow("Menu");
  make("Fin").addComponent<EndToMenu>().GoToMenushka();
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 1u);
}

}  // namespace
