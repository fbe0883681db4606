#pragma once
// Application services: the run's mode, folders, version, quit, web addresses, and the drawing
// settings (quality level, target frame rate, vertical sync) that the drawing module applies.
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  // Headless: no window, null audio, a fixed frame interval.
  static bool headless();
  static void setHeadless(bool headless);

  // The application's own folders: the data folder under the XDG data home and the config folder
  // under the XDG config home, or both under one profile folder. Made on first use. Empty when
  // there is none to use (no HOME, or a folder of another user or writable by everyone; reported
  // once): nothing is then saved.
  static std::string dataPath();
  static std::string configPath();
  static void useProfile(const std::string& profileFolder);  // empty: the XDG folders
  static const std::string& profile();

  static const std::string& version();  // from the build
  static const std::string& productName();

  static void quit();
  static bool quitRequested();
  static void clearQuit();

  // Opens an http or https address in the desktop's browser, without a shell. Other schemes are
  // refused (returns false, with a warning). Headless runs only record the address.
  static bool openUrl(const std::string& url);
  static const std::vector<std::string>& openedUrls();

  static int targetFrameRate();  // -1: as fast as the display allows
  static void setTargetFrameRate(int fps);
};

// Graphics quality levels 0 to 5 (names in Quality::names()); the drawing module reads the level.
class Quality {
 public:
  static int level();
  static void setLevel(int level);  // clamped to 0..5
  static const std::vector<std::string>& names();
  static int vSyncCount();
  static void setVSyncCount(int count);
};

}  // namespace engine
