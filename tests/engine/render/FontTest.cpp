// Font files for UI text: a file that cannot be read as a font gives one error and the default font.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/impl/Font.h"
#include "engine/scene/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FontFiles : public EngineTest {};

TEST_F(FontFiles, BrokenFilesFallBackToTheDefaultFont) {
  namespace fs = std::filesystem;
  std::ifstream in(render::Font::defaultPath(), std::ios::binary);
  if (!in) GTEST_SKIP() << "no default font at " << render::Font::defaultPath();
  const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(real.size(), 4096u);

  struct Case {
    const char* name;
    std::size_t bytes;  // the first bytes of the real font
  };
  // Empty; shorter than a font header; the table directory cut; the tables it lists cut.
  const Case cases[] = {{"empty", 0}, {"tiny", 3}, {"directory", 40}, {"tables", 4096}};
  const std::string oldRoot = Assets::contentRoot();
  struct RestoreRoot {
    std::string root;
    ~RestoreRoot() { Assets::setContentRoot(root); }
  } restore{oldRoot};
  const fs::path root = fs::path(profile()) / "content";
  fs::create_directories(root / "fonts");
  Assets::setContentRoot(root.string());

  render::Font* fallback = render::Font::get("", 16);
  ASSERT_NE(fallback, nullptr);
  for (const Case& c : cases) {
    const std::string key = std::string("fonts/broken_") + c.name + ".ttf";
    std::ofstream(root / key, std::ios::binary) << real.substr(0, c.bytes);
    log::clear();
    EXPECT_EQ(render::Font::get(key, 16), fallback) << c.name;
    EXPECT_EQ(log::count(LogLevel::Error), 1u) << c.name;
  }
}

}  // namespace
