// The normal ending: its steps, the fading run, and the whole scene from the window to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/FL_Final_Normal.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

// Drives the normal ending in two ways. The fixture gives an FL_Final_Normal everything it
// switches or plays, and the short tests call single steps on it and check their effects at once
// or after a counted number of frames. The last test loads the real ending scene instead, calls no
// step itself and polls the state after each frame to note when the effect of each step first
// shows. Loading the menu ends both the panel test and the scene test, so they hold the loader in
// a Ref that tells whether it still exists.
class FinalTest : public FlowTest {
 protected:
  FinalTest() {
    auto& o = make("Final");
    final_ = &o.addComponent<FL_Final_Normal>();
    final_->camara = &make("Camara").addComponent<engine::Camera>();
    // Walks the addresses of the six fields so that each gets a source of its own. With
    // playOnAwake off, a source that plays was started by a step, and the 20 s clip keeps it
    // playing through the checks.
    for (auto* campo : {&final_->vidrioRompiendose, &final_->corriendoConcreto, &final_->boom, &final_->boomInstantaneo,
                        &final_->vozFinal, &final_->suspenso}) {
      auto& fuente = make("Fuente").addComponent<engine::AudioSource>();
      fuente.playOnAwake = false;
      fuente.clip = engine::AudioClip::synthesized("final", 20);
      *campo = &fuente;
    }
    final_->audioMixer = engine::AudioMixerGroup::load("audio/Juego.mixer#Musica");
    final_->enemigo = &make("Enemigo");
    // The enemy, the broken window and the panel start switched off, so finding them active later
    // proves that a step switched them on.
    final_->enemigo->setActive(false);
    final_->ventanaSana = &make("Ventana sana");
    final_->ventanaRota = &make("Ventana rota");
    final_->ventanaRota->setActive(false);
    final_->canvas = &make("Panel final");
    final_->canvas->setActive(false);
    final_->puerta = &make("Puerta");
  }
  engine::Ref<FL_Final_Normal> final_;
};

TEST_F(FinalTest, TheRunningFadesByHalfTheFrameTimeEachFrame) {
  final_->corriendoConcreto->volume = 1;
  step(5, 0.02);
  EXPECT_FLOAT_EQ(final_->corriendoConcreto->volume, 1) << "no fading before the run starts";
  final_->ReproducirCorriendoConcreto();
  EXPECT_TRUE(final_->corriendoConcreto->isPlaying());
  float esperado = 1;
  for (int i = 0; i < 50; ++i) {
    step(1, 0.02);
    // A 0.02 s frame takes off half its time as a share of the volume: 1 - 0.02 / 2 = 0.99. After
    // 50 frames the volume is about 0.605; because it is multiplied, it nears zero without
    // reaching it.
    esperado *= 0.99f;
    EXPECT_NEAR(final_->corriendoConcreto->volume, esperado, 1e-5f);
  }
  EXPECT_GT(final_->corriendoConcreto->volume, 0.0f);
}

TEST_F(FinalTest, TheCutShowsLayerZeroAgainAfterTheBlackEscape) {
  final_->Escapar();
  EXPECT_TRUE(final_->vidrioRompiendose->isPlaying());
  EXPECT_EQ(final_->camara->cullingMask, 0);
  float db = 0;
  ASSERT_TRUE(final_->audioMixer->audioMixer().getFloat(FL_Final_Normal::kParametroMezclador, db));
  EXPECT_FLOAT_EQ(db, -60);

  final_->CambiarToma();
  // Mask 1 has only bit 0 set, which is layer 0; the mask 0 of the escape draws no layer.
  EXPECT_EQ(final_->camara->cullingMask, 1);
  EXPECT_TRUE(final_->enemigo->activeSelf());
  EXPECT_FALSE(final_->ventanaSana->activeSelf());
  EXPECT_TRUE(final_->ventanaRota->activeSelf());
  // Compared as rotations: at -90 about x the Euler angles read back differently.
  const engine::Quat giro = final_->puerta->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(giro, engine::math::euler(-90, 0, 23))), 1.0f, 1e-5f);
}

TEST_F(FinalTest, TheSoundStepsPlayTheirSources) {
  final_->Boom();
  final_->ReproducirSuspenso();
  final_->ReproducirVozFinal();
  EXPECT_TRUE(final_->boom->isPlaying());
  EXPECT_TRUE(final_->suspenso->isPlaying());
  EXPECT_TRUE(final_->vozFinal->isPlaying());
}

TEST_F(FinalTest, ThePanelLeadsToTheMenuFiveSecondsLater) {
  engine::Ref<ES_EscenaCargando> cargador = &make("Carga").addComponent<ES_EscenaCargando>();
  final_->ActivarCanvas();
  EXPECT_TRUE(final_->canvas->activeSelf());
  EXPECT_TRUE(final_->boomInstantaneo->isPlaying());
  stepSeconds(4.9);
  EXPECT_FALSE(cargador->Cargando());
  step(7);  // to 5.02 s: the load runs for a few frames before the scene changes
  ASSERT_TRUE(cargador);
  EXPECT_TRUE(cargador->Cargando());
  step(10);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

// The real ending scene, frame by frame: the moment each step first shows, their order, the menu load
// 5 s after the final panel, and a clean log all the way to the menu.
TEST_F(FlowTest, TheEndingScenePlaysThroughToTheMenu) {
  world().loadSceneNow("Final");
  auto* guion = world().find("Final normal");
  auto* carga = world().find("Carga");
  ASSERT_NE(guion, nullptr);
  ASSERT_NE(carga, nullptr);
  engine::Ref<FL_Final_Normal> final = guion->getComponent<FL_Final_Normal>();
  engine::Ref<ES_EscenaCargando> cargador = carga->getComponent<ES_EscenaCargando>();
  ASSERT_TRUE(final);
  ASSERT_TRUE(cargador);
  EXPECT_EQ(final->camara->cullingMask, ~0) << "everything is drawn before the escape";

  // `t` stays at -1 until the step is seen, which is how the checks below recognise a step that
  // never happened.
  struct Paso {
    const char* nombre;
    std::function<bool()> hecho;
    double t = -1;
  };
  // Each test looks at a state that lasts, not at the call itself. The mask alone tells the escape
  // (0) from the cut (1), since it starts as ~0.
  std::vector<Paso> pasos = {
      {"Escapar", [&] { return final->camara->cullingMask == 0; }},
      {"ReproducirCorriendoConcreto", [&] { return final->Desvaneciendo(); }},
      {"Boom", [&] { return final->boom->isPlaying(); }},
      {"CambiarToma", [&] { return final->enemigo->activeSelf() && final->camara->cullingMask == 1; }},
      {"ReproducirSuspenso", [&] { return final->suspenso->isPlaying(); }},
      {"ReproducirVozFinal", [&] { return final->vozFinal->isPlaying(); }},
      {"ActivarCanvas", [&] { return final->canvas->activeSelf() && final->boomInstantaneo->isPlaying(); }},
      {"RedireccionarEscenaMenu", [&] { return cargador->Cargando(); }},
  };
  // At most 1800 frames, 30 s at 60 a second, so a stuck ending fails instead of hanging.
  for (int frame = 0; frame < 60 * 30 && world().activeSceneName() == "Final"; ++frame) {
    step();
    for (Paso& p : pasos)
      if (p.t < 0 && p.hecho()) p.t = engine::Time::time();
  }
  EXPECT_EQ(world().activeSceneName(), "Menu");
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    EXPECT_GE(pasos[i].t, 0.0) << pasos[i].nombre << " never happened";
    if (i > 0) {
      // Equal times pass, as two steps can first show in the same frame.
      EXPECT_GE(pasos[i].t, pasos[i - 1].t) << pasos[i].nombre << " before " << pasos[i - 1].nombre;
    }
  }
  // Both times are read once a frame, so their difference can be a frame off; the tolerance is one
  // and a half frames, 0.025 s.
  EXPECT_NEAR(pasos.back().t - pasos[pasos.size() - 2].t, FL_Final_Normal::kEsperaMenu, 1.5 / 60.0)
      << "the menu load starts 5 s after the final panel";
  EXPECT_EQ(engine::log::count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(engine::log::count(engine::LogLevel::Warning), 0u);
}

}  // namespace
