// The audio services: the ten-source pool, the menu's two sources, the chase music's versions and the
// muffling behind walls.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/MS_MusicaPersecucion.h"
#include "game/core/SD_SonidosMenu.h"
#include "game/core/ST_Audio.h"
#include "game/core/ST_AudioHD.h"
#include "tests/game/scene_flow/FlowFixture.h"

namespace {

// Checks the sound components by calling them directly and reading back the state of their
// AudioSource objects, such as clip, volume and whether they play. The clips are synthesized with
// a chosen length, so a test decides whether a sound has ended by the time it looks. Calls made
// without a step between them fall in the same frame, while the music volume and the muffling
// change as frames are stepped, so the place of step() is part of what is tested.
std::shared_ptr<engine::AudioClip> clip(const char* nombre, double segundos) {
  return engine::AudioClip::synthesized(nombre, segundos);
}

class PoolTest : public FlowTest {
 protected:
  PoolTest() { pool_ = &make("Audio").addComponent<ST_Audio>(); }
  int sonando() const {
    int n = 0;
    for (int i = 0; i < ST_Audio::kFuentes; ++i) n += pool_->Fuente(i)->isPlaying() ? 1 : 0;
    return n;
  }
  engine::Ref<ST_Audio> pool_;
};

TEST_F(PoolTest, SetsUpTenLinearThreeDSourcesAndRegistersItself) {
  EXPECT_EQ(ST_Audio::audio.get(), pool_.get());
  for (int i = 0; i < ST_Audio::kFuentes; ++i) {
    const engine::AudioSource* f = pool_->Fuente(i);
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->spatialBlend, 1);
    EXPECT_EQ(f->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(f->minDistance, 0);
    EXPECT_FLOAT_EQ(f->maxDistance, 7);
    EXPECT_FALSE(f->isPlaying());
  }
}

TEST_F(PoolTest, TheEleventhSoundOfAFrameIsDropped) {
  const auto golpe = clip("golpe", 1.0);
  // No step separates the requests, so no source can finish and come free. The x of each position
  // marks its request: had the eleventh replaced the first, source 0 would stand at 10, not 0.
  for (int i = 0; i < 11; ++i) pool_->ReproducirAudioEnPosicion(golpe, {static_cast<float>(i), 0, 0}, 0.5f, nullptr);
  EXPECT_EQ(sonando(), 10);
  for (int i = 0; i < ST_Audio::kFuentes; ++i) {
    // Source i took request i; the eleventh moved none of them.
    EXPECT_FLOAT_EQ(pool_->Fuente(i)->transform().position().x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(pool_->Fuente(i)->volume, 0.5f);
    EXPECT_FALSE(pool_->Fuente(i)->loop);
  }
  step();
  EXPECT_EQ(sonando(), 10) << "no playing sound is cut off";
}

TEST_F(PoolTest, AFinishedSourceIsReusedFirst) {
  // At 60 frames per second the ten frames below are about 0.17 s, past the end of the 0.05 s clip
  // and well inside the 5 s one.
  pool_->ReproducirAudioEnPosicion(clip("corto", 0.05), {0, 0, 0}, 1, nullptr);
  pool_->ReproducirAudioEnPosicion(clip("largo", 5.0), {1, 0, 0}, 1, nullptr);
  step(10);
  ASSERT_FALSE(pool_->Fuente(0)->isPlaying());
  ASSERT_TRUE(pool_->Fuente(1)->isPlaying());
  const auto nuevo = clip("nuevo", 1.0);
  pool_->ReproducirAudioEnPosicion(nuevo, {5, 0, 0}, 1, nullptr);
  EXPECT_EQ(pool_->Fuente(0)->clip, nuevo);
  EXPECT_TRUE(pool_->Fuente(0)->isPlaying());
  // Source 2 was idle as well; it stays so because the lower free index is taken.
  EXPECT_FALSE(pool_->Fuente(2)->isPlaying());
}

TEST_F(FlowTest, MenuSoundsTakeTheSecondSourceWhileTheFirstPlays) {
  auto& menu = make("Menu sonidos").addComponent<SD_SonidosMenu>();
  menu.fuente1 = &make("Fuente 1").addComponent<engine::AudioSource>();
  menu.fuente2 = &make("Fuente 2").addComponent<engine::AudioSource>();
  EXPECT_EQ(SD_SonidosMenu::sonidosMenu.get(), &menu);
  const auto a = clip("a", 2), b = clip("b", 2), c = clip("c", 2);

  menu.ReproducirSonido(a, 0.7f);
  EXPECT_EQ(menu.fuente1->clip, a);
  EXPECT_FLOAT_EQ(menu.fuente1->volume, 0.7f);
  menu.ReproducirSonido(b, 0.6f);
  EXPECT_EQ(menu.fuente2->clip, b);
  EXPECT_EQ(menu.fuente1->clip, a);
  // Half a second of play gives the second source a time to lose: after the restart it must read
  // below that value.
  step(30);
  const double antes = menu.fuente2->time();
  ASSERT_GT(antes, 0.0);
  // Both busy: the second is cut off and restarted with the new clip.
  menu.ReproducirSonido(c, 0.5f);
  EXPECT_EQ(menu.fuente2->clip, c);
  EXPECT_TRUE(menu.fuente2->isPlaying());
  EXPECT_LT(menu.fuente2->time(), antes);
}

class MusicaTest : public FlowTest {
 protected:
  MusicaTest() {
    auto& o = make("Musica persecucion");
    fuente_ = &o.addComponent<engine::AudioSource>();
    fuente_->playOnAwake = false;
    musica_ = &o.addComponent<MS_MusicaPersecucion>();
    musica_->audioSource = fuente_;
    for (const char* n : {"persecucion_a", "persecucion_b", "persecucion_c"}) musica_->versiones.push_back(clip(n, 30));
  }
  engine::Ref<engine::AudioSource> fuente_;
  engine::Ref<MS_MusicaPersecucion> musica_;
};

TEST_F(MusicaTest, HoldsTheSourceAtItsVolumeEveryFrame) {
  musica_->volumen = 0.35f;
  fuente_->volume = 1;
  step();
  EXPECT_FLOAT_EQ(fuente_->volume, 0.35f);
}

TEST_F(MusicaTest, SwitchesVersionOnlyAtOrBelowTheThreshold) {
  struct Caso {
    float volumen;
    bool cambia;
  };
  for (const Caso caso : {Caso{0.0f, true}, Caso{0.1f, true}, Caso{0.11f, false}, Caso{1.0f, false}}) {
    musica_->versionActual = 0;
    musica_->volumen = caso.volumen;
    // CambiarDeAudio goes by the source's volume, not by volumen, so a frame must pass first to
    // copy the value over.
    step();
    musica_->CambiarDeAudio();
    EXPECT_EQ(musica_->versionActual, caso.cambia ? 1 : 0) << "volume " << caso.volumen;
    if (caso.cambia) {
      EXPECT_EQ(fuente_->clip, musica_->versiones[1]);
      EXPECT_TRUE(fuente_->isPlaying());
    }
    fuente_->stop();
    fuente_->clip.reset();
  }
}

TEST_F(MusicaTest, TheThresholdReadsLastFramesVolume) {
  musica_->volumen = 0.5f;
  step();
  musica_->volumen = 0;  // the source is held at it only from this frame's update on
  // The source still has 0.5, above the 0.1 limit, so the index stays at 0; after the next step it
  // has 0 and the same call moves to 1.
  musica_->CambiarDeAudio();
  EXPECT_EQ(musica_->versionActual, 0);
  step();
  musica_->CambiarDeAudio();
  EXPECT_EQ(musica_->versionActual, 1);
}

TEST_F(MusicaTest, AfterTheLastVersionComesTheFirst) {
  step();  // the source takes the silent volumen
  musica_->versionActual = 2;
  musica_->CambiarDeAudio();
  EXPECT_EQ(musica_->versionActual, 0);
  EXPECT_EQ(fuente_->clip, musica_->versiones[0]);
}

TEST_F(MusicaTest, WithoutVersionsNothingHappens) {
  musica_->versiones.clear();
  musica_->CambiarDeAudio();
  EXPECT_EQ(musica_->versionActual, 0);
  EXPECT_FALSE(fuente_->clip);
  EXPECT_FALSE(fuente_->isPlaying());
}

TEST_F(MusicaTest, PlaysAndStops) {
  fuente_->clip = musica_->versiones[0];
  musica_->Reproducir();
  EXPECT_TRUE(fuente_->isPlaying());
  musica_->Detener();
  EXPECT_FALSE(fuente_->isPlaying());
}

// A source near this object, the player 10 m away along z, and a wall on layer 8 in between.
class AmortiguarTest : public FlowTest {
 protected:
  static constexpr int kCapaPared = 8;

  AmortiguarTest() {
    jugador_ = &make("Jugador");
    jugador_->transform().setPosition({0, 0, 10});
    auto& pared = make("Pared");
    pared.setLayer(kCapaPared);
    pared.transform().setPosition({0, 0, 5});
    pared.addComponent<engine::BoxCollider>().size = {4, 4, 0.5f};
    pared_ = &pared;
    fuente_ = &make("Radio").addComponent<engine::AudioSource>();
    fuente_->volume = 0.8f;
  }
  // The fields are filled while the object is inactive because the component takes the base
  // volumes when enabled. The argument is a bit mask, so layer 8 is passed as 1 << 8, or 256.
  ST_AudioHD& amortiguador(int mascara) {
    auto& o = make("Amortiguador");
    o.setActive(false);
    auto& hd = o.addComponent<ST_AudioHD>();
    hd.audioSources = {fuente_};
    hd.jugador = jugador_;
    hd.layer = mascara;
    o.setActive(true);
    return hd;
  }
  engine::Ref<engine::SceneObject> jugador_, pared_;
  engine::Ref<engine::AudioSource> fuente_;
};

TEST_F(AmortiguarTest, ABlockedLineEasesTowardHalfTheBaseVolume) {
  auto& hd = amortiguador(1 << kCapaPared);
  ASSERT_EQ(hd.VolumenesBase().size(), 1u);
  EXPECT_FLOAT_EQ(hd.VolumenesBase()[0], 0.8f);
  step();
  // Half of 0.8 is 0.4; after one frame the volume must lie strictly between the two, and after
  // 120 more, two seconds, within 0.001 of the goal.
  const float primero = fuente_->volume;
  EXPECT_LT(primero, 0.8f);
  EXPECT_GT(primero, 0.4f) << "it eases, it does not jump";
  step(120);
  EXPECT_NEAR(fuente_->volume, 0.4f, 1e-3f);

  // The wall goes: back up toward the base volume.
  pared_->setActive(false);
  step(120);
  EXPECT_NEAR(fuente_->volume, 0.8f, 1e-3f);
}

TEST_F(AmortiguarTest, DisablingRestoresTheBaseVolumeAtOnce) {
  auto& hd = amortiguador(1 << kCapaPared);
  step(30);
  ASSERT_LT(fuente_->volume, 0.5f);
  // The restore is checked with no step in between. The wall still stands, so a routine left
  // running would pull the volume down again during the next 30 frames.
  hd.setEnabled(false);
  EXPECT_FLOAT_EQ(fuente_->volume, 0.8f);
  step(30);
  EXPECT_FLOAT_EQ(fuente_->volume, 0.8f) << "the routine stopped with it";
}

TEST_F(AmortiguarTest, WallsOnOtherLayersDoNotCount) {
  // This mask is 1 << 9, or 512, and the wall's bit is 256, so the wall does not block the line
  // and the volume stays at its base.
  amortiguador(1 << (kCapaPared + 1));
  step(60);
  EXPECT_FLOAT_EQ(fuente_->volume, 0.8f);
}

TEST_F(AmortiguarTest, BaseVolumesAreRetakenOnEveryEnable) {
  auto& hd = amortiguador(1 << kCapaPared);
  // Disabling comes first because it writes 0.8 back; a 0.6 set before it would be lost. Enabling
  // then takes 0.6 as the new base, and half of that is 0.3.
  hd.setEnabled(false);
  fuente_->volume = 0.6f;
  hd.setEnabled(true);
  EXPECT_FLOAT_EQ(hd.VolumenesBase()[0], 0.6f);
  step(120);
  EXPECT_NEAR(fuente_->volume, 0.3f, 1e-3f);
}

}  // namespace
