// The installed game: `cmake --install` into a prefix, the prefix moved elsewhere, the game started
// from a third folder. It must load its own libraries and its own content, wherever they now lie.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Application.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command; its standard output, and its exit code in `code`.
std::string capture(const std::string& command, int& code) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    code = -1;
    return out;
  }
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = pclose(pipe);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

class Installed : public ::testing::Test {
 protected:
  Installed() {
    char pattern[] = "/tmp/encierro-install-test-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  ~Installed() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Installed, TheMovedPrefixRunsFromAnyFolderOnItsOwnLibrariesAndContent) {
  const fs::path prefix = dir_ / "prefix", moved = dir_ / "moved", elsewhere = dir_ / "elsewhere";
  int code = 0;
  capture(std::string("\"") + ENCIERRO_CMAKE + "\" --install \"" + ENCIERRO_BUILD_DIR + "\" --prefix \"" +
              prefix.string() + "\" >/dev/null 2>&1",
          code);
  ASSERT_EQ(code, 0) << "cmake --install failed";
  fs::rename(prefix, moved);
  fs::create_directories(elsewhere);
  const fs::path game = moved / "bin" / "encierro";
  ASSERT_TRUE(fs::is_regular_file(game));

  // Every engine and game library resolves into the moved prefix.
  const std::string libraries = capture("LD_TRACE_LOADED_OBJECTS=1 \"" + game.string() + "\"", code);
  ASSERT_EQ(code, 0) << libraries;
  std::istringstream lines(libraries);
  int ours = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("libengine_") == std::string::npos && line.find("libgame_lib") == std::string::npos) continue;
    ++ours;
    EXPECT_NE(line.find(moved.string() + "/"), std::string::npos) << line;
  }
  EXPECT_GT(ours, 5) << libraries;

  // The installed content is the one used: a build list of one empty scene, placed there alone.
  const fs::path content = moved / "share" / "encierro" / "content";
  ASSERT_TRUE(fs::is_regular_file(content / "build.json"));
  std::ofstream(content / "scenes" / "Vacia.json") << R"({"objects": []})";
  std::ofstream(content / "build.json") << R"({"scenes": ["scenes/Vacia.json"]})";

  const std::string run = "cd \"" + elsewhere.string() + "\" && env -u ENCIERRO_CONTENT \"" + game.string() + "\"";
  EXPECT_EQ(capture(run + " --version", code), engine::Application::version() + "\n");
  EXPECT_EQ(code, 0);
  capture(run + " --headless --frames 5 --report report.json 2>&1", code);
  EXPECT_EQ(code, 0);
  const std::string report = readFile(elsewhere / "report.json");
  EXPECT_NE(report.find("\"scene\": \"Vacia\""), std::string::npos) << report;
}

}  // namespace
