// The OpenAL Soft backend, on its null output driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/impl/OpenALBackend.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Plays sources through the OpenAL backend and compares what it reports with the engine's own
// playback state. The constructor names the null driver before it fetches the audio system, and
// each test then switches to OpenAL with selectBackend. From there openal() reaches the backend,
// and mainVoice finds the id to ask it about. Time advances through step().
class AudioOpenALTest : public EngineTest {
 protected:
  AudioOpenALTest() {
    // The last argument, 0, keeps a value that is already in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);  // ctest sets it; a direct run needs it too
    audio_ = AudioSystem::of(world());
  }
  // Throws std::bad_cast unless OpenAL is the active backend, so selectBackend must succeed first.
  OpenALBackend& openal() { return dynamic_cast<OpenALBackend&>(audio_->backend()); }
  // Gives the first non-zero id, or 0 when the source has no voice.
  static VoiceId mainVoice(const AudioSource& s) {
    VoiceId id = 0;
    s.forEachVoice([&](const AudioSource::Voice& v) {
      if (!id) id = v.id;
    });
    return id;
  }
  AudioSystem* audio_;
};

}  // namespace

TEST_F(AudioOpenALTest, PlaysAClipToItsEnd) {
  ASSERT_TRUE(audio_->selectBackend(AudioBackendKind::OpenAL));
  ASSERT_EQ(audio_->backendKind(), AudioBackendKind::OpenAL);
  make("Oyente").addComponent<AudioListener>();
  SceneObject& o = make("Fuente");
  o.transform().setPosition(Vec3(2, 0, 1));
  AudioSource& s = o.addComponent<AudioSource>();
  s.clip = AudioClip::synthesized("prueba", 0.5);
  s.spatialBlend = 1;
  s.outputAudioMixerGroup = Assets::load<AudioMixerGroup>("audio/Juego.mixer#Ambiente");
  s.outputAudioMixerGroup->audioMixer().setFloat("CorteAmbiente", 1200);  // a low-pass on the way
  s.play();
  // Taken while the clip plays, because the id is needed again after the sound has ended.
  const VoiceId voice = mainVoice(s);
  EXPECT_TRUE(openal().sourcePlaying(voice));
  EXPECT_EQ(openal().bufferCount(), 1u);
  // Half a second is 30 frames of 1/60: still playing after 29, over after one more.
  step(29);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(openal().sourcePlaying(voice));
  step(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(openal().sourcePlaying(voice));

  // The clip is gone: its buffer is freed at the end of the next frame.
  s.clip.reset();
  step();
  EXPECT_EQ(openal().bufferCount(), 0u);
  EXPECT_EQ(openal().errorCount(), 0);
}

TEST_F(AudioOpenALTest, VoicesCarryOverWhenTheBackendChanges) {
  SceneObject& o = make("Fuente");
  AudioSource& s = o.addComponent<AudioSource>();
  s.clip = AudioClip::synthesized("musica", 2.0);
  s.loop = true;
  s.play();
  step(30);
  ASSERT_TRUE(audio_->selectBackend(AudioBackendKind::OpenAL));
  EXPECT_TRUE(openal().sourcePlaying(mainVoice(s)));
  // 30 steps are 0.5 seconds into the loop, so the new voice must take up there and not at the
  // start.
  EXPECT_NEAR(openal().sourceOffset(mainVoice(s)), 0.5, 0.05);
  s.pause();
  // The pause is checked after a frame has run, the resume below at once.
  step();
  EXPECT_FALSE(openal().sourcePlaying(mainVoice(s)));
  s.unPause();
  EXPECT_TRUE(openal().sourcePlaying(mainVoice(s)));
  EXPECT_EQ(openal().errorCount(), 0);
}
