#include "engine/app/StoredSettings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/app/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Entry = std::variant<int, float, std::string>;
struct Store {
  std::map<std::string, Entry> values;
  std::string path;
  bool dirty = false;
};
Store& store() {
  static Store s;
  return s;
}

void readFile(Store& s) {
  s.values.clear();
  s.dirty = false;
  if (s.path.empty() || !std::filesystem::exists(s.path)) return;
  std::ifstream in(s.path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    const auto j = nlohmann::json::parse(text.str());
    if (!j.is_object()) throw std::runtime_error("the file does not hold an object");
    std::map<std::string, Entry> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto& v = it.value();
      if (v.is_number_integer()) {
        values[it.key()] = v.get<int>();
      } else if (v.is_number()) {
        values[it.key()] = v.get<float>();
      } else if (v.is_string()) {
        values[it.key()] = v.get<std::string>();
      } else {
        throw std::runtime_error("\"" + it.key() + "\" is neither a number nor a text");
      }
    }
    s.values = std::move(values);
  } catch (const std::exception& e) {
    // Kept aside so that nothing is lost, and the run goes on with no settings.
    const std::string aside = s.path + ".bad";
    std::error_code ec;
    std::filesystem::rename(s.path, aside, ec);
    log::error("the stored settings in " + s.path + " cannot be read (" + e.what() + "); kept as " + aside +
               ", starting from none");
  }
}

void set(const std::string& key, Entry value) {
  Store& s = store();
  auto it = s.values.find(key);
  if (it != s.values.end() && it->second == value) return;
  s.values[key] = std::move(value);
  s.dirty = true;
}
}  // namespace

void StoredSettings::open(const std::string& path) {
  store().path = path;
  readFile(store());
}

const std::string& StoredSettings::filePath() { return store().path; }
bool StoredSettings::dirty() { return store().dirty; }

bool StoredSettings::has(const std::string& key) { return store().values.count(key) > 0; }

int StoredSettings::getInt(const std::string& key, int fallback) {
  auto it = store().values.find(key);
  if (it == store().values.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float StoredSettings::getFloat(const std::string& key, float fallback) {
  auto it = store().values.find(key);
  if (it == store().values.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) {
  auto it = store().values.find(key);
  if (it == store().values.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void StoredSettings::setInt(const std::string& key, int value) { set(key, value); }
void StoredSettings::setFloat(const std::string& key, float value) {
  // The file cannot hold NaN or infinity (JSON writes null), and one such entry would make the whole
  // file unreadable at the next start.
  if (!std::isfinite(value)) {
    log::warning("the stored setting \"" + key + "\" is left as it was: " + std::to_string(value) +
                 " cannot be stored");
    return;
  }
  set(key, value);
}
void StoredSettings::setString(const std::string& key, const std::string& value) { set(key, value); }

void StoredSettings::remove(const std::string& key) {
  if (store().values.erase(key)) store().dirty = true;
}

void StoredSettings::removeAll() {
  if (!store().values.empty()) store().dirty = true;
  store().values.clear();
}

void StoredSettings::save() {
  Store& s = store();
  if (!s.dirty || s.path.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& entry : s.values) std::visit([&](const auto& x) { j[entry.first] = x; }, entry.second);
  std::string error;
  if (writeFileAtomically(s.path, j.dump(2) + "\n", error)) {
    s.dirty = false;
  } else {
    log::error("the stored settings could not be written: " + error);
    s.dirty = false;  // reported once; the next change tries again
  }
}

}  // namespace engine
