// encierro: starts the scene at build index 0 (or --scene NAME) and runs the game.
// See docs/engine.md, "The executable", for the options.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/Runner.h"

int main(int argc, char** argv) {
  encierro::RunOptions options;
  std::string error;
  if (!encierro::parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "encierro: %s\n%s", error.c_str(), encierro::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(encierro::usage(), stdout);
    return 0;
  }
  if (!encierro::checkOutputs(options, error)) {
    std::fprintf(stderr, "encierro: %s\n", error.c_str());
    return 2;
  }
  return encierro::run(options);
}
