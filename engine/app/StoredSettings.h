#pragma once
// Stored settings: named integers, floats and texts kept between runs in one file in the user's
// config folder. The file is written atomically (a temporary file, then a rename), and only when a
// value has changed: at save(), at the end of any frame that changed something, and at quit.
// A file that is not JSON (or over 1 MiB) is reported once, kept aside with a ".bad" suffix and
// treated as empty; a key whose value its type cannot hold (a whole number beyond int, a number
// beyond float, anything but a number or a text) is left out with a warning naming it, and the
// rest is kept. Something there that cannot be read at all (not a regular file, no permission),
// or a broken file that cannot be moved aside, is reported and never written over: the run's
// settings then stay in memory. Texts and keys must be UTF-8 (others are refused, with a warning).
#include <string>

namespace engine {

class StoredSettings {
 public:
  static bool has(const std::string& key);
  static int getInt(const std::string& key, int fallback = 0);
  static float getFloat(const std::string& key, float fallback = 0);
  static std::string getString(const std::string& key, const std::string& fallback = "");
  static void setInt(const std::string& key, int value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);
  static void remove(const std::string& key);
  static void removeAll();
  // Writes the file if anything changed since it was last written.
  static void save();

  // Where the file lives; set by the application at start-up (reads the file there).
  static void open(const std::string& filePath);
  static const std::string& filePath();
  static bool dirty();
};

}  // namespace engine
