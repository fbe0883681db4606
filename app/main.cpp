// encierro: starts the scene at build index 0 (or --scene NAME) and runs the game.
// See docs/engine.md, "The executable", for the options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Runner.h"
#include "engine/app/Application.h"
#include "engine/scene/Assets.h"

namespace {

// An installed game keeps its content at a fixed place from its own folder (cmake/Install.cmake);
// in the build tree there is none there, and the content folder the build was made with is used.
void useInstalledContent() {
  if (const char* chosen = std::getenv("ENCIERRO_CONTENT"); chosen && *chosen) return;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  const auto content = (self.parent_path() / ENCIERRO_INSTALLED_CONTENT).lexically_normal();
  if (std::filesystem::is_regular_file(content / "build.json", ec)) engine::Assets::setContentRoot(content.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", engine::Application::version().c_str());
    return 0;
  }
  encierro::RunOptions options;
  std::string error;
  if (!encierro::parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "encierro: %s\n%s", error.c_str(), encierro::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(encierro::usage(), stdout);
    std::fputs("       encierro --version\n", stdout);
    return 0;
  }
  if (!encierro::checkOutputs(options, error)) {
    std::fprintf(stderr, "encierro: %s\n", error.c_str());
    return 2;
  }
  useInstalledContent();
  return encierro::run(options);
}
