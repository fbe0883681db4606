#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/AtomicFile.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Settings : public EngineTest {
 protected:
  std::string file() const { return Application::configPath() + "/settings.json"; }
};

TEST_F(Settings, ValuesSurviveAReopenAndUnchangedValuesWriteNothing) {
  StoredSettings::setInt("nivel", 3);
  StoredSettings::setFloat("sensibilidad", 0.5f);
  StoredSettings::setString("idioma", "es");
  StoredSettings::save();
  ASSERT_TRUE(std::filesystem::exists(file()));
  const auto written = std::filesystem::last_write_time(file());
  StoredSettings::setInt("nivel", 3);
  EXPECT_FALSE(StoredSettings::dirty());
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 3);
  EXPECT_FLOAT_EQ(StoredSettings::getFloat("sensibilidad"), 0.5f);
  EXPECT_EQ(StoredSettings::getString("idioma"), "es");
  EXPECT_EQ(StoredSettings::getInt("falta", 7), 7);
  EXPECT_EQ(StoredSettings::getInt("idioma", 9), 9) << "a text is not an integer";
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
}

TEST_F(Settings, ChangesAreWrittenAtTheEndOfTheFrame) {
  StoredSettings::setInt("nivel", 2);
  step();
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 2);
}

TEST_F(Settings, AnUnreadableFileIsKeptAsideReportedOnceAndTreatedAsEmpty) {
  std::ofstream(file()) << "{ this is not json";
  StoredSettings::open(file());
  EXPECT_FALSE(StoredSettings::has("nivel"));
  EXPECT_EQ(engine::log::count(LogLevel::Error), 1u);
  ASSERT_TRUE(std::filesystem::exists(file() + ".bad"));
  std::ifstream kept(file() + ".bad");
  std::stringstream text;
  text << kept.rdbuf();
  EXPECT_EQ(text.str(), "{ this is not json");
  StoredSettings::setInt("nivel", 1);
  StoredSettings::save();
  StoredSettings::open(file());
  EXPECT_EQ(StoredSettings::getInt("nivel"), 1);
  EXPECT_EQ(engine::log::count(LogLevel::Error), 1u);
}

TEST_F(Settings, ValuesTheFileCannotHoldAreRefusedAndTheRestIsKept) {
  StoredSettings::setFloat("volumen", 0.75f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    StoredSettings::setFloat("sensibilidad", bad);
  StoredSettings::save();
  StoredSettings::open(file());
  EXPECT_FLOAT_EQ(StoredSettings::getFloat("volumen"), 0.75f);
  EXPECT_FALSE(StoredSettings::has("sensibilidad"));
  EXPECT_FALSE(std::filesystem::exists(file() + ".bad"));
  EXPECT_EQ(engine::log::count(LogLevel::Warning), 2u);
  EXPECT_EQ(engine::log::count(LogLevel::Error), 0u);
}

TEST_F(Settings, AtomicWriteLeavesNoTemporaryFile) {
  std::string error;
  const std::string path = profile() + "/x/y.txt";
  ASSERT_TRUE(writeFileAtomically(path, "uno", error)) << error;
  ASSERT_TRUE(writeFileAtomically(path, "dos", error)) << error;
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "dos");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Settings, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"https://example.org/a b", false}, Case{"--help", false}}) {
    EXPECT_EQ(Application::openUrl(c.url), c.opened) << c.url;
  }
  EXPECT_EQ(Application::openedUrls().size(), 2u);
}

// Windowed runs hand the address to xdg-open as one argument; a stand-in opener records what it got.
TEST_F(Settings, WebAddressesReachTheOpenerWithoutAShellAndItIsReaped) {
  const std::string bin = profile() + "/bin";
  std::filesystem::create_directories(bin);
  {
    std::ofstream opener(bin + "/xdg-open");
    opener << "#!/bin/sh\nprintf '%s' \"$#:$1\" > \"" << profile() << "/opened.txt\"\n";
  }
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  Application::setHeadless(false);
  const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d`e`";
  const bool opened = Application::openUrl(url);
  Application::setHeadless(true);
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(opened);

  auto zombieChildren = [] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      // pid (name) state ppid ...
      std::istringstream rest(line.substr(line.rfind(')') + 2));
      char state = 0;
      long parent = 0;
      rest >> state >> parent;
      count += state == 'Z' && parent == static_cast<long>(getpid());
    }
    return count;
  };
  std::string got;
  for (int i = 0; i < 500 && (got.empty() || zombieChildren() > 0); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(profile() + "/opened.txt");
    std::getline(in, got);
  }
  EXPECT_EQ(got, "1:" + url);
  EXPECT_EQ(zombieChildren(), 0);
}

}  // namespace
