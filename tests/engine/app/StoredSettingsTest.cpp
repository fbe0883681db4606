#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
