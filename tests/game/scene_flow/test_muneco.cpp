// The doll's four clips follow its animation's stages, in order and never over each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "game/core/HauntedVentriloquistSound.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

class MunecoTest : public FlowTest {
 protected:
  // The doll with its animator on `controlador`, a source and four 0.5 s clips.
  HauntedVentriloquistSound& muneco(const std::string& controlador) {
    auto& o = make("Muneco");
    auto& animador = o.addComponent<engine::Animator>();
    animador.controller = engine::Assets::load<engine::AnimatorController>(controlador);
    fuente_ = &o.addComponent<engine::AudioSource>();
    fuente_->playOnAwake = false;
    auto& m = o.addComponent<HauntedVentriloquistSound>();
    for (const char* n : {"etapa0", "etapa1", "etapa2", "etapa3"})
      m.sounds.push_back(engine::AudioClip::synthesized(n, 0.5));
    return m;
  }
  // Each clip start: the clip's index and the time, over `segundos` of play.
  struct Inicio {
    int clip;
    double t;
  };
  std::vector<Inicio> escuchar(const HauntedVentriloquistSound& m, double segundos) {
    std::vector<Inicio> inicios;
    bool sonaba = false;
    for (int i = 0; i < static_cast<int>(segundos * 60); ++i) {
      step();
      const bool suena = fuente_->isPlaying();
      if (suena && !sonaba) {
        int indice = -1;
        for (int k = 0; k < 4; ++k)
          if (fuente_->clip == m.sounds[static_cast<std::size_t>(k)]) indice = k;
        inicios.push_back({indice, engine::Time::time()});
      }
      sonaba = suena;
    }
    return inicios;
  }
  engine::Ref<engine::AudioSource> fuente_;
};

TEST_F(MunecoTest, PlaysTheFourClipsInOrderOncePerCycle) {
  auto& m = muneco("tests/flow/Muneco");
  // The cycle: still 1 s, creepiness 2 s, creepiness2 4 s, standup 2 s (its first second blending in),
  // totalHaunted 2 s (likewise), then still again: 11 s.
  const auto inicios = escuchar(m, 22.5);
  ASSERT_EQ(inicios.size(), 8u);
  for (std::size_t i = 0; i < inicios.size(); ++i) EXPECT_EQ(inicios[i].clip, static_cast<int>(i % 4)) << i;
  // Clip 0 0.4 s into creepiness; clip 1 3.6 s after the stage began, inside creepiness2; clip 2 as the
  // blend into standup begins; clip 3 0.5 s into the blend into totalHaunted.
  EXPECT_NEAR(inicios[0].t, 1.4, 0.05);
  EXPECT_NEAR(inicios[1].t, 5.0, 0.1);
  EXPECT_NEAR(inicios[2].t, 7.0, 0.05);
  EXPECT_NEAR(inicios[3].t, 9.5, 0.05);
  EXPECT_NEAR(inicios[4].t, 12.4, 0.05);
}

TEST_F(MunecoTest, ADollThatNeverEntersTheFirstStateStaysSilent) {
  auto& m = muneco("tests/flow/MunecoQuieto");
  EXPECT_TRUE(escuchar(m, 10).empty());
  EXPECT_EQ(m.etapa, 0);
}

TEST_F(MunecoTest, NoStageAdvancesWhileAClipPlays) {
  auto& m = muneco("tests/flow/Muneco");
  // A stage-1 clip far longer than the time to the next state.
  m.sounds[0] = engine::AudioClip::synthesized("largo", 30);
  const auto inicios = escuchar(m, 12);
  ASSERT_EQ(inicios.size(), 1u);
  EXPECT_EQ(inicios[0].clip, 0);
  EXPECT_EQ(m.etapa, 1) << "the second stage waits for silence";
}

}  // namespace
