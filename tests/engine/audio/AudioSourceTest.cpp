// Sources, listeners and the audio subsystem on the null backend: play state in unscaled time,
// what is heard, one-shots, temporary point sources and scene hand-overs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() { AudioMixer::resetEveryMixer(); }  // mixers are cached assets shared by every test

  AudioSystem& audio() { return *AudioSystem::of(world()); }
  // The cast to a reference throws std::bad_cast when the world runs on another backend, so a test
  // cannot go on with the wrong type.
  NullAudioBackend& nullBackend() { return dynamic_cast<NullAudioBackend&>(audio().backend()); }

  AudioListener& listener(const Vec3& at = Vec3(0)) {
    SceneObject& o = make("Oyente");
    o.transform().setPosition(at);
    return o.addComponent<AudioListener>();
  }
  AudioSource& source(const std::string& name, double clipLength, const Vec3& at = Vec3(0)) {
    SceneObject& o = make(name);
    o.transform().setPosition(at);
    AudioSource& s = o.addComponent<AudioSource>();
    s.clip = AudioClip::synthesized(name, clipLength);
    return s;
  }
  // Returns the first voice id the source reports. 0 stands for "none found yet" in the loop and
  // is also the answer for a source without voices, so call it while something is playing if the
  // id goes to at().
  static VoiceId mainVoice(const AudioSource& s) {
    VoiceId id = 0;
    s.forEachVoice([&](const AudioSource::Voice& v) {
      if (!id) id = v.id;
    });
    return id;
  }
};

}  // namespace

// The end frame is length / pitch * 60: 0.25 s at pitch 1.5 is 10 frames, 0.5 s at pitch 0.5 is
// 60. Time scales 0 and 3 leave 0.5 s at 30 frames.
TEST_F(AudioTest, IsPlayingEndsAtTheClipLengthOverThePitch) {
  struct Case {
    double length;
    float pitch;
    float timeScale;
    int frames;  // frames of 1/60 s after which it has ended
  } cases[] = {{0.5, 1, 1, 30},     {0.5, 2, 1, 15}, {0.5, 0.5f, 1, 60},
               {0.25, 1.5f, 1, 10}, {0.5, 1, 0, 30}, {0.5, 1, 3, 30}};
  for (const Case& c : cases) {
    AudioSource& s = source("clip", c.length);
    s.pitch = c.pitch;
    Time::setTimeScale(c.timeScale);  // playback follows unscaled time
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // Stopping one frame short and then taking the last one pins the exact end: a source that
    // finishes early fails the first check, one that finishes late the second.
    step(c.frames - 1);
    EXPECT_TRUE(s.isPlaying()) << c.length << " at pitch " << c.pitch << ", time scale " << c.timeScale;
    step(1);
    EXPECT_FALSE(s.isPlaying()) << c.length << " at pitch " << c.pitch << ", time scale " << c.timeScale;
    EXPECT_EQ(nullBackend().voices().count(mainVoice(s)), 0u);
    Time::setTimeScale(1);
  }
}

TEST_F(AudioTest, PitchChangedWhilePlayingCountsFromTheNextFrame) {
  AudioSource& s = source("clip", 1.0);
  s.play();
  step(30);  // 0.5 s played at pitch 1
  s.pitch = 2;
  // 14 frames at pitch 2 use 0.4667 s of the clip, leaving 0.0333 s, which is just what one more
  // frame takes. The frames played before the change still count at pitch 1.
  step(14);  // 0.5 - 14/60 * 2 is still left
  EXPECT_TRUE(s.isPlaying());
  step(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PausedSourceKeepsItsPosition) {
  AudioSource& s = source("clip", 1.0);
  s.play();
  step(30);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  EXPECT_TRUE(nullBackend().voices().at(mainVoice(s)).paused);
  // 2 s is twice the clip's length, so a position that still advanced would show up here.
  step(120);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  // Half of the clip is left, 30 frames, however long the pause lasted.
  step(29);
  EXPECT_TRUE(s.isPlaying());
  step(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, FinishedSourceIsReusedWhileAnotherStillPlays) {
  // A pool takes the first source that is not playing.
  std::vector<AudioSource*> pool;
  for (int i = 0; i < 3; ++i) pool.push_back(&source("pooled", 1.0));
  auto firstFree = [&]() -> AudioSource* {
    for (AudioSource* s : pool)
      if (!s->isPlaying()) return s;
    return nullptr;
  };
  auto shortClip = AudioClip::synthesized("corto", 0.2);
  auto longClip = AudioClip::synthesized("largo", 1.0);
  AudioSource* first = firstFree();
  first->clip = shortClip;
  first->play();
  AudioSource* second = firstFree();
  ASSERT_EQ(second, pool[1]);
  second->clip = longClip;
  second->play();
  step(15);  // 0.25 s: the short clip is over
  ASSERT_EQ(firstFree(), pool[0]);
  pool[0]->clip = longClip;
  pool[0]->play();
  EXPECT_TRUE(pool[0]->isPlaying());
  EXPECT_TRUE(pool[1]->isPlaying());
  EXPECT_NEAR(pool[1]->time(), 0.25, 1e-6);  // untouched by the reuse
  EXPECT_EQ(firstFree(), pool[2]);
  // The short clip's voice is gone, so the reuse leaves two voices and not three.
  EXPECT_EQ(nullBackend().voices().size(), 2u);
}

// The gain is volume * 10^(dB / 20): at -20 dB, 0.5 * 0.1 = 0.05. At -80 dB the formula would give
// 0.00005, more than the tolerance of 0.00001, so the expected 0 means that this level counts as
// full silence.
TEST_F(AudioTest, HeardGainGoesThroughTheGroupChain) {
  listener();
  AudioSource& s = source("clip", 2.0);
  s.volume = 0.5f;
  s.outputAudioMixerGroup = Assets::load<AudioMixerGroup>("audio/Juego.mixer#Efectos");
  AudioMixer& mixer = s.outputAudioMixerGroup->audioMixer();
  s.play();
  struct Case {
    float masterDb, gain;
  } cases[] = {{0, 0.5f}, {-6.0206f, 0.25f}, {-20, 0.05f}, {-80, 0}, {-100, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer.setFloat("VolumenGeneral", c.masterDb));
    // The backend's parameters are read after a frame has run, whereas effectiveGain() further
    // down answers for changed settings without one.
    step();
    EXPECT_NEAR(audio().effectiveGain(s), c.gain, 1e-5f) << c.masterDb;
    EXPECT_NEAR(nullBackend().voices().at(mainVoice(s)).params.gain, c.gain, 1e-5f) << "what the backend renders";
  }
  mixer.clearFloat("VolumenGeneral");
  EXPECT_NEAR(audio().effectiveGain(s), 0.5f, 1e-5f);
  // A group lower in the file adds its own file volume (Musica is at -4 dB).
  s.outputAudioMixerGroup = Assets::load<AudioMixerGroup>("audio/Juego.mixer#Musica");
  EXPECT_NEAR(audio().effectiveGain(s), 0.5f * decibelsToGain(-4), 1e-5f);
  s.mute = true;
  EXPECT_EQ(audio().effectiveGain(s), 0.0f);
  s.mute = false;
  s.stop();
  EXPECT_EQ(audio().effectiveGain(s), 0.0f);  // nothing is heard of a stopped source
}

// Linear gain is (max - d) / (max - min), clamped to 0..1: from 2 to 4 m, a distance of 3 gives
// 0.5. Logarithmic gain is min / d, held at 1 inside the minimum and at min / max beyond the
// maximum, so 1000 m still gives 1/500. Blend b mixes it with full gain, 1 - b + b * gain: at
// blend 0.5 and linear gain 0 that is 0.5.
TEST_F(AudioTest, RollOffByDistanceAndBlend) {
  listener();
  struct Case {
    AudioRolloffMode mode;
    float minD, maxD, blend, distance, gain;
  } cases[] = {
      {AudioRolloffMode::Linear, 0, 7, 1, 0, 1},
      {AudioRolloffMode::Linear, 0, 7, 1, 3.5f, 0.5f},
      {AudioRolloffMode::Linear, 0, 7, 1, 7, 0},
      {AudioRolloffMode::Linear, 0, 7, 1, 12, 0},
      {AudioRolloffMode::Linear, 2, 4, 1, 3, 0.5f},
      {AudioRolloffMode::Linear, 0, 7, 0.5f, 7, 0.5f},
      {AudioRolloffMode::Linear, 0, 7, 0, 100, 1},
      {AudioRolloffMode::Logarithmic, 1, 500, 1, 0.5f, 1},
      {AudioRolloffMode::Logarithmic, 1, 500, 1, 4, 0.25f},
      {AudioRolloffMode::Logarithmic, 1, 500, 1, 1000, 1.0f / 500},
  };
  for (const Case& c : cases) {
    AudioSource& s = source("clip", 5.0, Vec3(0, 0, c.distance));
    s.rolloffMode = c.mode;
    s.minDistance = c.minD;
    s.maxDistance = c.maxD;
    s.spatialBlend = c.blend;
    s.play();
    EXPECT_NEAR(audio().effectiveGain(s), c.gain, 1e-5f)
        << (c.mode == AudioRolloffMode::Linear ? "linear" : "log") << " " << c.minD << "-" << c.maxD << " blend "
        << c.blend << " at " << c.distance;
    s.stop();
  }
}

TEST_F(AudioTest, VoicesArePlacedRelativeToTheListener) {
  AudioListener& l = listener(Vec3(1, 0, 0));
  // With +Z turned to +X, the listener's right is world -Z. The source lies 3 m along world +Z, so
  // it comes out at x = -3 and z = 0 in the listener's frame.
  l.transform().setRotation(math::euler(0, 90, 0));  // facing +X
  AudioSource& s = source("clip", 5.0, Vec3(1, 0, 3));
  s.spatialBlend = 1;
  s.play();
  step();
  const Vec3 rel = nullBackend().voices().at(mainVoice(s)).params.relativePosition;
  EXPECT_NEAR(rel.x, -3, 1e-4f);  // on the listener's left
  EXPECT_NEAR(rel.z, 0, 1e-4f);
  s.spatialBlend = 0;
  step();
  EXPECT_EQ(nullBackend().voices().at(mainVoice(s)).params.relativePosition, Vec3(0));
}

TEST_F(AudioTest, DisabledSourceIsSilentAndIgnoresPlay) {
  listener();
  AudioSource& s = source("clip", 1.0);
  // Keeps enabling the source further down from starting the clip, so that play() is what starts
  // it there.
  s.playOnAwake = false;
  s.setEnabled(false);
  s.play();
  s.playOneShot(s.clip);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(nullBackend().voices().empty());

  s.setEnabled(true);
  s.play();
  step(10);
  s.setEnabled(false);  // disabling stops it
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(nullBackend().voices().empty());

  s.playOnAwake = true;
  s.setEnabled(true);  // enabling plays the clip again
  EXPECT_TRUE(s.isPlaying());
  // The clip restarts from its beginning, not from the 10 frames it had reached when it was
  // disabled.
  EXPECT_NEAR(s.time(), 0.0, 1e-9);
  s.object().setActive(false);  // so does leaving the active hierarchy
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipAtPointPlaysOnATemporaryObjectRemovedAfterIt) {
  listener();
  auto clip = AudioClip::synthesized("colocarObjeto", 0.5);
  AudioSource::playClipAtPoint(clip, Vec3(0, 0, 4), 0.8f);
  SceneObject* o = world().find("One shot audio");
  ASSERT_NE(o, nullptr);
  // The Ref turns false once the object is destroyed. The raw pointer s gives no such sign and
  // must not be used after the last step.
  Ref<SceneObject> ref(o);
  AudioSource* s = o->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(o->transform().position(), Vec3(0, 0, 4));
  EXPECT_NEAR(audio().effectiveGain(*s), 0.8f / 4, 1e-5f);  // 3-D, logarithmic from 1 m
  // 0.5 s is 30 frames; the object goes in the same step in which its clip ends.
  step(29);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(s->isPlaying());
  step(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(nullBackend().voices().empty());
}

TEST_F(AudioTest, OneShotsLayerOverTheClip) {
  listener();
  AudioSource& s = source("clip", 1.0);
  s.volume = 0.5f;
  auto shot = AudioClip::synthesized("golpe", 0.2);
  s.playOneShot(shot, 0.5f);
  s.playOneShot(shot, 0.5f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.clip->name(), "clip");  // left alone
  EXPECT_EQ(nullBackend().voices().size(), 2u);
  // Source volume times shot scale, 0.5 * 0.5. The two shots are not added up to 0.5.
  EXPECT_NEAR(audio().effectiveGain(s), 0.25f, 1e-5f);
  s.play();
  EXPECT_EQ(nullBackend().voices().size(), 3u);
  // 12 frames are 0.2 s, which ends both shots and leaves the clip's own voice.
  step(12);
  EXPECT_EQ(nullBackend().voices().size(), 1u);
  EXPECT_TRUE(s.isPlaying());
  s.playOneShot(shot);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(nullBackend().voices().empty());
}

TEST_F(AudioTest, PlayPositionCanBeReadAndMoved) {
  AudioSource& s = source("clip", 1.0);
  s.play();
  step(30);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
  s.setTime(0.8);
  step(11);
  EXPECT_TRUE(s.isPlaying());
  step(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);

  s.setTime(0.75);  // while stopped: where the next play starts
  s.play();
  EXPECT_NEAR(s.time(), 0.75, 1e-9);
  step(15);
  EXPECT_FALSE(s.isPlaying());

  s.loop = true;
  s.play();
  step(90);  // 1.5 s of a 1 s loop
  EXPECT_TRUE(s.isPlaying());
  // Starting at 0, 1.5 s wraps round to 0.5. The earlier start position of 0.75 was used up by the
  // play before; from there the result would be 0.25.
  EXPECT_NEAR(s.time(), 0.5, 1e-5);
  s.loop = false;  // the loop runs out at the clip's end
  step(29);
  EXPECT_TRUE(s.isPlaying());
  step(1);
  EXPECT_FALSE(s.isPlaying());
}

// Enabling a second listener moves the ears to it and logs one warning; disabling it falls back to
// the one still enabled.
TEST_F(AudioTest, TheLastEnabledListenerIsUsed) {
  AudioListener& a = listener(Vec3(0, 0, 0));
  EXPECT_EQ(AudioListener::current(), &a);
  EXPECT_EQ(log::count(LogLevel::Warning), 0u);
  AudioListener& b = listener(Vec3(0, 0, 10));
  EXPECT_EQ(AudioListener::current(), &b);
  EXPECT_EQ(log::count(LogLevel::Warning), 1u);

  AudioSource& s = source("clip", 5.0, Vec3(0, 0, 10));
  s.spatialBlend = 1;
  s.play();
  EXPECT_NEAR(audio().effectiveGain(s), 1.0f, 1e-5f);
  b.setEnabled(false);
  EXPECT_EQ(AudioListener::current(), &a);
  // From the listener at the origin the source is 10 m away, and logarithmic roll-off from 1 m
  // gives 1/10.
  EXPECT_NEAR(audio().effectiveGain(s), 0.1f, 1e-5f);
  a.object().setActive(false);
  EXPECT_EQ(AudioListener::current(), nullptr);
  EXPECT_EQ(audio().effectiveGain(s), 0.0f);  // no ears, no sound
  step();
  EXPECT_TRUE(s.isPlaying());  // but time goes on
}

TEST_F(AudioTest, SceneFilesSetSourcesAndSceneLoadsResetMixers) {
  loadText(R"({"objects": [
    {"name": "Oyente", "components": [{"type": "AudioListener"}]},
    {"name": "Puerta", "position": [0, 0, 3.5], "components": [{"type": "AudioSource", "fields": {
      "clip": "puerta_abriendose", "volume": 0.5, "spatialBlend": 1, "rolloffMode": "Linear",
      "minDistance": 0, "maxDistance": 7, "outputAudioMixerGroup": "audio/Juego.mixer#Efectos"}}]}]})");
  AudioSource* s = world().find("Puerta")->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());  // playOnAwake
  EXPECT_DOUBLE_EQ(s->clip->length(), 1.4);
  EXPECT_NEAR(audio().effectiveGain(*s), 0.25f, 1e-5f);

  // The mixer belongs to the asset cache and not to the scene, so this reference outlives the load
  // below; s does not.
  AudioMixer& mixer = s->outputAudioMixerGroup->audioMixer();
  mixer.setFloat("VolumenGeneral", -80);
  const std::string scene = profile() + "/Vacia.json";
  std::ofstream(scene) << R"({"objects": []})";
  world().loadSceneNow(scene);
  // Starts at a value other than the expected 0, so a getFloat that writes nothing cannot pass.
  float db = 1;
  ASSERT_TRUE(mixer.getFloat("VolumenGeneral", db));
  EXPECT_FLOAT_EQ(db, 0);
  EXPECT_TRUE(nullBackend().voices().empty());
}
