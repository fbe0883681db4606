#include "engine/app/StoredSettings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/app/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Entry = std::variant<int, float, std::string>;
struct Store {
  std::map<std::string, Entry> values;
  std::string path;
  bool dirty = false;
  // The file there could not be read or kept aside: it is never written over, so that nothing
  // in it is lost; the run keeps its settings in memory.
  bool keepFile = false;
};
Store& store() {
  static Store s;
  return s;
}

std::string quoted(const std::string& key) {
  constexpr std::size_t kLimit = 200;
  return "\"" + (key.size() <= kLimit ? key : key.substr(0, kLimit) + "...") + "\"";
}

// One value of the file, or nothing when its type cannot hold it (a whole number beyond int, a
// number beyond float, true/false, null, a list...).
std::optional<Entry> entryOf(const nlohmann::json& v, std::string& why) {
  if (v.is_number_integer()) {
    const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                                             : v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
    if (fits) return Entry(static_cast<int>(v.get<long long>()));
    why = "the whole number " + v.dump() + " is out of range";
  } else if (v.is_number()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return Entry(static_cast<float>(d));
    why = "the number " + v.dump() + " is out of range";
  } else if (v.is_string()) {
    return Entry(v.get<std::string>());
  } else {
    why = "neither a number nor a text";
  }
  return std::nullopt;
}

// Keeps an unusable file aside under ".bad"; when even that fails, the file stays where it is
// and is never written over.
void setAside(Store& s, const std::string& problem) {
  const std::string aside = s.path + ".bad";
  if (std::rename(s.path.c_str(), aside.c_str()) == 0) {
    log::error("the stored settings in " + s.path + " cannot be used (" + problem + "); kept as " + aside +
               ", starting from none");
  } else {
    s.keepFile = true;
    log::error("the stored settings in " + s.path + " cannot be used (" + problem + ") nor kept aside (" +
               std::strerror(errno) + "); starting from none, and this run's settings are not saved");
  }
}

void readFile(Store& s) {
  s.values.clear();
  s.dirty = false;
  s.keepFile = false;
  if (s.path.empty()) return;
  const FileRead file = FileRead::whole(s.path, FileRead::kSettings);
  if (file.status == FileRead::Status::Missing) return;
  if (file.status == FileRead::Status::Unreadable) {
    s.keepFile = true;
    log::error("the stored settings in " + s.path + " cannot be read (" + file.reason +
               "); starting from none, and this run's settings are not saved over the file");
    return;
  }
  if (file.status == FileRead::Status::TooLarge) {
    setAside(s, "the file is " + file.reason);
    return;
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(file.bytes);
  } catch (const std::exception& e) {
    setAside(s, e.what());
    return;
  }
  if (!j.is_object()) {
    setAside(s, "the file does not hold an object");
    return;
  }
  // A key that is damaged costs only itself: it keeps its default, and the next save leaves it out.
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string why;
    if (auto entry = entryOf(it.value(), why)) {
      s.values[it.key()] = std::move(*entry);
    } else {
      log::warning("the stored setting " + quoted(it.key()) + " in " + s.path + " is left out: " + why);
    }
  }
}

// The file is JSON, which holds only valid UTF-8: a key or text that is not would make the writer
// fail, and the file with it.
bool validUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

void set(const std::string& key, Entry value) {
  Store& s = store();
  const std::string* text = std::get_if<std::string>(&value);
  if (!validUtf8(key) || (text && !validUtf8(*text))) {
    log::warning("the stored setting " + quoted(key) + " is left as it was: the file holds only UTF-8 text");
    return;
  }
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
  if (s.keepFile) {
    s.dirty = false;
    return;
  }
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
