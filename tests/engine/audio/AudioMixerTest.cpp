// Mixers: decibels to gain, the group tree, exposed parameters and the content checks.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/scene/Data.h"

using namespace engine;

namespace {

// Parses mixers from JSON text and checks the gain and low-pass that reach a group through its
// ancestors. mixerFrom feeds the parser directly, so the tree and parameter tests share one text
// and need no files, while the key test loads the game's mixers through Assets. findGroup turns a
// name or path into an index, and the chain calls take that index. Exposed parameters override the
// values from the text until they are cleared or reset.
std::shared_ptr<AudioMixer> mixerFrom(const std::string& json) {
  // The content errors carry this name, and RefusesBrokenMixers looks for it.
  DataDocument doc = DataDocument::parse(json, "test.mixer.json");
  return AudioMixer::parse(doc.root(), "Test", "test.mixer.json");
}

// -6.0206 dB is a gain of one half. Parents stand before their children, as the parser demands.
// Two groups end in Steps, which makes that short name ambiguous. Pasos leaves out its parameter,
// and Corte names its group without the path.
const char* kMixer = R"({
  "groups": [ {"path": "Master", "volume": -6.0206},
              {"path": "Master/SFX", "volume": -6.0206},
              {"path": "Master/SFX/Steps", "lowpass": 3000},
              {"path": "Master/Music", "lowpass": 8000},
              {"path": "Master/Music/Steps"} ],
  "exposed": { "Maestro": {"group": "Master", "parameter": "volume"},
               "Pasos": {"group": "Master/SFX/Steps"},
               "Corte": {"group": "Music", "parameter": "lowpass"} } })";

}  // namespace

TEST(AudioMixerMath, DecibelsToGain) {
  // Gain is 10^(dB / 20), so -20 gives 0.1. It is capped at 20 dB, hence 10 for 40, and is zero
  // from -80 down and for NaN. -79.9 must still give about 0.0001, which the tolerance of 0.00001
  // tells apart from zero.
  struct Case {
    float db, gain;
  } cases[] = {{0, 1},   {-20, 0.1f},          {-6.0206f, 0.5f}, {6.0206f, 2}, {20, 10},
               {40, 10}, {-79.9f, 1.0116e-4f}, {-80, 0},         {-200, 0},    {NAN, 0}};
  for (const Case& c : cases) EXPECT_NEAR(decibelsToGain(c.db), c.gain, 1e-5f) << c.db;
}

TEST(AudioMixerGroups, GainIsTheProductOfTheChain) {
  auto m = mixerFrom(kMixer);
  const int master = m->findGroup("Master"), sfx = m->findGroup("SFX");
  const int steps = m->findGroup("Master/SFX/Steps"), music = m->findGroup("Music");
  ASSERT_GE(master, 0);
  ASSERT_GE(steps, 0);
  EXPECT_EQ(m->findGroup("Steps"), -1);  // two groups are called Steps: only a path says which
  EXPECT_EQ(m->findGroup("Nada"), -1);
  EXPECT_NEAR(m->chainGain(master), 0.5f, 1e-5f);
  // Master's 0.5 times SFX's 0.5. Steps states no volume and counts as 0 dB, a factor of 1, so it
  // has the same gain.
  EXPECT_NEAR(m->chainGain(sfx), 0.25f, 1e-5f);
  EXPECT_NEAR(m->chainGain(steps), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(m->chainLowpass(steps), 3000);
  // Neither SFX nor Master sets a low-pass, so the chain reports the open value.
  EXPECT_FLOAT_EQ(m->chainLowpass(sfx), kOpenLowpassHz);

  // -80 dB anywhere on the chain silences everything below it; clearing restores the file value.
  ASSERT_TRUE(m->setFloat("Maestro", -80));
  // Compared exactly: silence is a true zero, not a very small gain.
  EXPECT_EQ(m->chainGain(steps), 0.0f);
  EXPECT_EQ(m->chainGain(music), 0.0f);
  float value = 1;
  ASSERT_TRUE(m->getFloat("Maestro", value));
  EXPECT_FLOAT_EQ(value, -80);
  ASSERT_TRUE(m->clearFloat("Maestro"));
  EXPECT_NEAR(m->chainGain(steps), 0.25f, 1e-5f);

  ASSERT_TRUE(m->setFloat("Pasos", 0));  // "volume" is the default parameter
  ASSERT_TRUE(m->setFloat("Corte", 500));
  // Corte moved the low-pass of Music, and its child, which sets none, takes 500 from it.
  EXPECT_FLOAT_EQ(m->chainLowpass(m->findGroup("Master/Music/Steps")), 500);
  ASSERT_TRUE(m->setFloat("Maestro", -300));  // kept in [-80, 20]
  ASSERT_TRUE(m->getFloat("Maestro", value));
  EXPECT_FLOAT_EQ(value, -80);
  // Drops the overrides, so Corte reads 8000 from the text again instead of 500.
  m->resetAll();
  ASSERT_TRUE(m->getFloat("Corte", value));
  EXPECT_FLOAT_EQ(value, 8000);
}

TEST(AudioMixerGroups, UnknownParameterWarnsAndChangesNothing) {
  auto m = mixerFrom(kMixer);
  log::setEcho(false);
  // The count below covers the whole log, so earlier messages must go first.
  log::clear();
  float value = 42;
  EXPECT_FALSE(m->setFloat("Volumen", -10));
  EXPECT_FALSE(m->getFloat("Volumen", value));
  EXPECT_FALSE(m->clearFloat("Volumen"));
  EXPECT_FLOAT_EQ(value, 42);
  // Three calls fail but two warnings are expected, so one of the calls has to stay quiet.
  EXPECT_EQ(log::count(LogLevel::Warning), 2u);
  // Index 0 is Master, the first group listed.
  EXPECT_NEAR(m->chainGain(0), 0.5f, 1e-5f);
}

TEST(AudioMixerGroups, RefusesBrokenMixers) {
  // The expected texts also fix which rule speaks first: a repeated "Master" is refused as a
  // second root, a repeated "Master/A" as listed twice.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"groups": []})", "\"groups\" must be a non-empty array"},
      {R"({"groups": [{"path": "Master"}, {"path": "Other"}]})", "a mixer has one root group"},
      {R"({"groups": [{"path": "Master/SFX"}]})", "its parent \"Master\" is not listed before it"},
      {R"({"groups": [{"path": "Master"}, {"path": "Master"}]})", "a mixer has one root group"},
      {R"({"groups": [{"path": "Master"}, {"path": "Master/A"}, {"path": "Master/A"}]})", "is listed twice"},
      {R"({"groups": [{"path": "Master", "volume": "alto"}]})", "\"volume\" must be a number"},
      {R"({"groups": [{"path": "Master", "volumen": 0}]})", "unknown member \"volumen\""},
      {R"({"groups": [{"path": "Master"}], "exposed": {"X": {"group": "SFX"}}})", "no single group \"SFX\""},
      {R"({"groups": [{"path": "Master"}], "exposed": {"X": {"group": "Master", "parameter": "pitch"}}})",
       "must be \"volume\" or \"lowpass\""},
  };
  for (const Case& c : cases) {
    try {
      mixerFrom(c.json);
      // A mixer that parses is recorded as a failure, and the loop still goes on to the remaining
      // cases.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.json << " -> " << e.what();
      EXPECT_NE(std::string(e.what()).find("test.mixer.json: "), std::string::npos) << e.what();
    }
  }
}

TEST(AudioMixerGroups, GroupKeysNameAMixerFileAndAGroup) {
  // The game's own mixers are content; every group they hold must be reachable by its key.
  for (const char* key :
       {"audio/Juego.mixer#Efectos", "audio/Juego.mixer#Master/Musica", "audio/Menu.mixer#MusicaComic"}) {
    auto g = Assets::load<AudioMixerGroup>(key);
    ASSERT_TRUE(g) << key;
    EXPECT_GT(g->gain(), 0.0f) << key;
  }
  auto a = Assets::load<AudioMixerGroup>("audio/Juego.mixer#Musica");
  auto b = Assets::load<AudioMixerGroup>("audio/Juego.mixer#Master/Musica");
  // The two keys spell the same group differently, so the groups are compared with sameGroup and
  // not by pointer.
  EXPECT_TRUE(a->sameGroup(*b));
  EXPECT_EQ(&a->audioMixer(), Assets::load<AudioMixer>("audio/Juego.mixer").get());  // one mixer, shared
  // In turn: no group part, an empty one, an unknown group and an unknown file.
  for (const char* key :
       {"audio/Juego.mixer", "audio/Juego.mixer#", "audio/Juego.mixer#Nada", "audio/Nada.mixer#Master"})
    EXPECT_THROW(Assets::load<AudioMixerGroup>(key), ContentError) << key;
}
