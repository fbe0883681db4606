// A windowed run on a machine where no OpenAL device opens goes on without sound. Its own
// executable: OpenAL reads ALSOFT_DRIVERS once, on the first device it opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(AudioNoDevice, FallsBackToTheNullBackendWithOneWarning) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  log::setEcho(false);
  log::clear();
  Application::setHeadless(false);
  World world;
  Application::setHeadless(true);
  AudioSystem* audio = AudioSystem::of(world);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->backendKind(), AudioBackendKind::Null);
  ASSERT_EQ(log::count(LogLevel::Warning), 1u);
  EXPECT_NE(log::lines().back().text.find("without sound"), std::string::npos) << log::lines().back().text;

  // Sound state is still kept: a clip plays for its length.
  AudioSource& s = world.createObject("Fuente").addComponent<AudioSource>();
  s.clip = AudioClip::synthesized("prueba", 0.1);
  s.play();
  for (int i = 0; i < 5; ++i) world.runFrame(1.0 / 60);
  EXPECT_TRUE(s.isPlaying());
  world.runFrame(1.0 / 60);
  EXPECT_FALSE(s.isPlaying());
}
