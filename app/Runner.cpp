/*
 * Parses the command line into RunOptions, checks the output paths, and runs the game from set-up
 * to exit code. The caller goes through parseOptions, then checkOutputs, then run, so that bad
 * options are refused before a World exists. In run, the profile, settings and random seed come
 * first, then the scene, the frame loop, the screenshot and the report, and last the saving of
 * settings. Headless runs get a fixed time step, a default seed and a temporary profile, which
 * makes them repeatable; windowed runs follow the clock.
 */
#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Window.h"
#include "engine/scene/Data.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include "app/GameReport.h"

namespace encierro {
namespace {

// Accepts a decimal number only if it fills the text: "12" passes, "12x" stops at the x, "" leaves
// end at the start, and a value too big for long sets errno. It is cleared first because strtol
// does not reset it on success.
bool parseNumber(const char* text, long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtol(text, &end, 10);
  return errno == 0 && end && *end == '\0' && end != text;
}

// Pads to 16 digits, so 255 becomes 00000000000000ff and hashes have the same width in every
// report.
std::string hex(std::uint64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// False (with the reason on stderr) when the report could not be written.
bool writeReport(const RunOptions& o, long frames, const engine::World& world) {
  using json = nlohmann::ordered_json;
  json r;
  r["frames"] = frames;
  r["scene"] = world.activeSceneName();
  json log = json::object();
  // One pass per level, so each of the three keys is present even when its list is empty.
  for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
    json lines = json::array();
    for (const auto& line : engine::log::lines())
      if (line.level == level) lines.push_back(line.text);
    log[engine::log::levelName(level)] = std::move(lines);
  }
  r["log"] = std::move(log);
  r["game"] = gameSection(world);
  r["objects"] = watchedObjects(world, o.watch);
  json events = json::array();
  for (const auto& e : engine::Journal::entries())
    events.push_back({{"t", e.t}, {"event", e.event}, {"object", e.object}});
  r["events"] = std::move(events);
  if (engine::Journal::truncated()) r["eventsTruncated"] = true;
  r["stateHash"] = hex(world.stateHash());
  std::ofstream out(o.reportFile, std::ios::binary);
  // Bytes that are not UTF-8 (a log line quoting a damaged file) are replaced, so the report stays JSON.
  out << r.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
  // Closing flushes the buffer, so a failure that shows only then, such as a full disk, is caught
  // by the test below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "encierro: cannot write the report %s\n", o.reportFile.c_str());
    return false;
  }
  return true;
}

// The scene file of --scene: a name from the build list, or a file given by its path inside the
// content folder ("tests/ToqueMano.json"), which may not lead out of it; a file elsewhere is named
// explicitly, by an absolute path or one that starts with "./" or "../".
std::string sceneArgument(const std::string& arg, const engine::BuildList& build) {
  namespace fs = std::filesystem;
  // Names from the build list win over paths.
  if (build.indexOf(arg) >= 0) return arg;
  if (arg.starts_with("/") || arg.starts_with("./") || arg.starts_with("../"))
    return fs::absolute(arg).lexically_normal().string();
  // Normalising first exposes a path that climbs out midway: "tests/../../x.json" becomes
  // "../x.json" and is refused, while "tests/../x.json" becomes "x.json" and passes.
  const fs::path inside = fs::path(arg).lexically_normal();
  if (inside.empty() || inside.is_absolute() || *inside.begin() == "..")
    throw engine::ContentError("the scene \"" + arg + "\" is not inside the content folder");
  return arg;
}

// A fresh profile for a headless run, removed at the end, so that nothing left by an earlier run
// changes this one.
struct TemporaryProfile {
  std::string path;
  TemporaryProfile() {
    char pattern[] = "/tmp/encierro-run-XXXXXX";
    // mkdtemp fills in the X's of the array in place and creates the folder; on failure path stays
    // empty and the destructor removes nothing.
    if (const char* p = mkdtemp(pattern)) path = p;
  }
  ~TemporaryProfile() {
    // With an error code, a failed removal is ignored instead of throwing out of a destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const char* usage() {
  return "usage: encierro [--headless] [--scene NAME] [--frames N] [--input FILE] [--seed N]\n"
         "                [--report FILE] [--watch NAME]... [--difficulty NAME] [--level N]\n"
         "                [--profile DIR] [--screenshot FILE]\n";
}

// Stops at the first bad option, with the reason in error. The caller passes error in empty,
// because the numeric options test it to see whether a message was already set.
bool parseOptions(int argc, char** argv, RunOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances i past the value, so the loop does not read it again as an option. In "--frames -5"
    // the -5 is therefore taken as the value and then refused for being negative.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v) || !parseNumber(v.c_str(), n) || n < 0) {
        // A missing value has already set "--frames needs a value"; that message is kept.
        if (error.empty()) error = "--frames takes a whole number of frames";
        return false;
      }
      o.frames = n;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return false;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v) || !parseNumber(v.c_str(), n) || n < 0) {
        if (error.empty()) error = "--seed takes a whole number";
        return false;
      }
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--report") {
      if (!value(o.reportFile)) return false;
    } else if (a == "--watch") {
      if (!value(v)) return false;
      o.watch.push_back(v);
    } else if (a == "--difficulty") {
      if (!value(v)) return false;
      // Looked up here, so a misspelt name ends the run before a scene is loaded.
      o.difficulty = difficultyByName(v);
      if (!o.difficulty) {
        error = "--difficulty takes one of " + difficultyNames();
        return false;
      }
    } else if (a == "--level") {
      long n = 0;
      if (!value(v) || !parseNumber(v.c_str(), n) || !isStoredLevel(n)) {
        if (error.empty()) error = "--level takes a level of the level list: 0 to 4, or 20";
        return false;
      }
      o.level = n;
    } else if (a == "--profile") {
      if (!value(o.profile)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Done after the loop so that the order of the options does not matter. A negative count can
  // only be the default here, and an explicit --frames 0 stays 0.
  if (o.headless && o.frames < 0) {
    // A headless run without a frame count would never end on its own in most scenes.
    o.frames = 600;
  }
  return true;
}

namespace {

// Why a file cannot be written where it is asked for ("" when nothing stands in the way): its folder
// is missing, or the name is a folder itself.
std::string unwritable(const std::string& option, const std::string& file) {
  const std::filesystem::path path(file);
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  // A bare name such as "out.json" has no parent path and means the current folder, so there is
  // nothing to check.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
    return option + " " + file + ": the folder " + folder.string() + " does not exist";
  if (std::filesystem::is_directory(path, ec)) return option + " " + file + ": this is a folder, not a file";
  return "";
}

}  // namespace

// Keeps the first problem found. The result is read from error itself, so error has to be empty on
// entry.
bool checkOutputs(const RunOptions& o, std::string& error) {
  if (!o.reportFile.empty()) error = unwritable("--report", o.reportFile);
  if (error.empty() && !o.screenshot.empty() && o.headless)
    error = "--screenshot needs a window: a --headless run draws no frame";
  if (error.empty() && !o.screenshot.empty()) error = unwritable("--screenshot", o.screenshot);
  return error.empty();
}

int run(const RunOptions& o) {
  using namespace engine;
  Application::setHeadless(o.headless);
  // Declared outside the try block so that it outlives the World and the final save; its folder is
  // removed only when run returns.
  TemporaryProfile temporary;
  if (!o.profile.empty()) {
    Application::useProfile(o.profile);
  } else if (o.headless) {
    Application::useProfile(temporary.path);
  }
  // Asked for after useProfile, so that the settings file is the one of the chosen profile.
  const std::string config = Application::configPath();
  StoredSettings::open(config.empty() ? std::string() : config + "/settings.json");
  if (o.seed) {
    Random::seed(*o.seed);
  } else if (o.headless) {
    // A fixed default seed gives headless runs without --seed the same random sequence.
    Random::seed(1);
  } else {
    Random::seedFromClock();
  }
  if (o.headless) log::setEcho(false);

  long frames = 0;
  int status = 0;
  try {
    auto owned = std::make_unique<World>();
    World& world = *owned;
    if (!o.headless && !Window::open(Application::productName(), 1280, 720)) {
      std::fprintf(stderr, "encierro: cannot open the game window: %s\n", Window::lastError().c_str());
      return 1;
    }
    world.setBuildList(BuildList::load(Assets::contentRoot()));
    if (o.level) applyStoredLevel(*o.level);
    // Needs the build list set above, both for its first name and to resolve --scene.
    world.loadSceneNow(o.scene.empty() ? world.buildList().names.front() : sceneArgument(o.scene, world.buildList()));
    // Has to follow the load, since the game state it sets comes with the scene. Without one, the
    // run goes on after the warning.
    if (o.difficulty) applyDifficulty(*o.difficulty);

    if (!o.inputFile.empty()) Input::playScript(InputScript::load(o.inputFile));

    using Clock = std::chrono::steady_clock;
    // Taken after loading, so the first frame's step does not include the load time.
    auto last = Clock::now();
    while (!Application::quitRequested() && (o.frames < 0 || frames < o.frames)) {
      // Headless time does not depend on the machine: 600 frames are 10 seconds of game time.
      double dt = 1.0 / 60.0;
      if (!o.headless) {
        const auto now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      world.runFrame(dt);
      ++frames;
    }
    if (!o.screenshot.empty() && !Window::saveScreenshot(o.screenshot)) {
      std::fprintf(stderr, "encierro: cannot write the screenshot %s\n", o.screenshot.c_str());
      status = 1;
    }
    // Runs while the World still exists, because the report reads its objects and state hash. A
    // failure changes the exit code but does not skip the save.
    if (!o.reportFile.empty() && !writeReport(o, frames, world)) status = 1;
    // The last scene's destroy calls may still change settings: save once the World is gone.
    owned.reset();
    StoredSettings::save();
  } catch (const ContentError& e) {
    std::fprintf(stderr, "encierro: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "encierro: uncaught error: %s\n", e.what());
    return 1;
  }
  return status;
}

}  // namespace encierro
