#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
struct AppState {
  bool headless = false;
  bool quit = false;
  std::string profile;
  std::vector<std::string> urls;
  int targetFrameRate = -1;
  int quality = 3;
  int vSync = 1;
};
AppState& app() {
  static AppState s;
  return s;
}

// Problems are reported once per folder, not at every call.
void reportOnce(const std::string& folder, const std::string& message) {
  static std::set<std::string> reported;
  if (reported.insert(folder).second) log::error(message);
}

// The XDG folder, or the one below HOME; empty when neither is set (there is no shared fallback:
// a folder such as /tmp is open to every user of the machine).
std::string xdgFolder(const char* variable, const char* fallbackBelowHome) {
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') {
    reportOnce(variable, std::string("neither ") + variable + " nor HOME names a folder: nothing is saved in this run");
    return {};
  }
  return std::string(home) + "/" + fallbackBelowHome;
}

// Makes the folder when missing. It must be the user's own and not writable by others, or anyone
// could plant files or links in it: otherwise it is refused (empty), with one message.
std::string ensure(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    reportOnce(folder, "cannot make the folder " + folder + ": " + ec.message());
    return folder;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    reportOnce(folder, "the folder " + folder + " cannot be used: it is not a folder");
    return {};
  }
  if (st.st_uid != ::geteuid() || (st.st_mode & S_IWOTH)) {
    reportOnce(folder, "the folder " + folder + " is not used: it " +
                           (st.st_uid != ::geteuid() ? "belongs to another user" : "is writable by every user") +
                           "; nothing is saved in this run");
    return {};
  }
  return folder;
}
}  // namespace

bool Application::headless() { return app().headless; }
void Application::setHeadless(bool h) { app().headless = h; }

void Application::useProfile(const std::string& folder) { app().profile = folder; }
const std::string& Application::profile() { return app().profile; }

std::string Application::dataPath() {
  if (!app().profile.empty()) return ensure(app().profile + "/data");
  const std::string base = xdgFolder("XDG_DATA_HOME", ".local/share");
  return base.empty() ? base : ensure(base + "/encierro");
}

std::string Application::configPath() {
  if (!app().profile.empty()) return ensure(app().profile + "/config");
  const std::string base = xdgFolder("XDG_CONFIG_HOME", ".config");
  return base.empty() ? base : ensure(base + "/encierro");
}

const std::string& Application::version() {
  static const std::string v = ENCIERRO_VERSION;
  return v;
}

const std::string& Application::productName() {
  static const std::string n = "Encierro";
  return n;
}

void Application::quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }
void Application::clearQuit() { app().quit = false; }

bool Application::openUrl(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
  if (!web || !clean) {
    log::warning("not opening \"" + url + "\": only plain http and https addresses are opened");
    return false;
  }
  app().urls.push_back(url);
  if (app().headless) return true;
  // Handed straight to the desktop's opener as one argument: no shell ever sees the address.
  pid_t pid = 0;
  char opener[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {opener, arg.data(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log::warning("cannot start xdg-open to show " + url);
    return false;
  }
  // Reaped when it ends, so that every address opened does not leave a finished process behind.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

const std::vector<std::string>& Application::openedUrls() { return app().urls; }

int Application::targetFrameRate() { return app().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { app().targetFrameRate = fps; }

int Quality::level() { return app().quality; }
void Quality::setLevel(int level) { app().quality = std::clamp(level, 0, 5); }

const std::vector<std::string>& Quality::names() {
  static const std::vector<std::string> n = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return n;
}

int Quality::vSyncCount() { return app().vSync; }
void Quality::setVSyncCount(int c) { app().vSync = std::clamp(c, 0, 4); }

}  // namespace engine
