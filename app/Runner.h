#pragma once
// The executable's options and its run loop, apart from main() so that tests can drive them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace encierro {

struct RunOptions {
  bool headless = false;
  bool help = false;
  std::string scene;      // empty: build index 0
  long frames = -1;       // -1: until quit
  std::string inputFile;  // timed input events (JSON)
  std::optional<std::uint64_t> seed;
  std::string reportFile;          // JSON report written at the end
  std::string profile;             // folder for stored settings and data; headless default: a fresh temporary one
  std::string screenshot;          // PNG of the last frame (windowed runs)
  std::vector<std::string> watch;  // objects whose pose the report gives
  std::optional<int> difficulty;   // set on the game state once the first scene stands
  std::optional<long> level;       // stored as the level list's choice before the first scene
};

bool parseOptions(int argc, char** argv, RunOptions& out, std::string& error);
// Whether the run can deliver the files it was asked for, before it starts: the report's and the
// screenshot's folders exist and neither name is a folder, and a screenshot is asked of a run that
// draws (not headless).
bool checkOutputs(const RunOptions& options, std::string& error);
const char* usage();
// Runs the game; returns the process exit code.
int run(const RunOptions& options);

}  // namespace encierro
