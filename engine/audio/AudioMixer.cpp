/*
 * Builds mixers from JSON and works out what a group's volume and cutoff come to. parse() checks
 * the document while filling a flat list in which a parent precedes its children, then binds
 * exposed names to group indices. setFloat(), getFloat() and clearFloat() go through those
 * bindings to a group's current values, which sit beside the file's values so they can be put
 * back. chainGain() and chainLowpass() follow parent indices up to the root. Each parsed mixer
 * also goes on a weak list that resetEveryMixer() walks.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static, so the list exists whenever it is first asked for. It holds weak
// pointers and so keeps no mixer alive.
std::vector<std::weak_ptr<AudioMixer>>& liveMixers() {
  static std::vector<std::weak_ptr<AudioMixer>> mixers;
  return mixers;
}

// Expired entries are dropped at each addition, so loading mixers again and again does not make
// the list grow without end.
void track(const std::shared_ptr<AudioMixer>& mixer) {
  auto& live = liveMixers();
  std::erase_if(live, [](const std::weak_ptr<AudioMixer>& w) { return w.expired(); });
  live.push_back(mixer);
}

// std::clamp hands a NaN back unchanged, which is why setFloat() tests for NaN before calling
// these two.
float clampVolume(float db) { return std::clamp(db, kSilentDecibels, kMaxDecibels); }
float clampCutoff(float hz) { return std::clamp(hz, 10.0f, kOpenLowpassHz); }

}  // namespace

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10, the largest result; exactly -80 dB gives 0,
// not 0.0001.
float decibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silence too
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

std::shared_ptr<AudioMixer> AudioMixer::parse(const DataNode& root, const std::string& name,
                                              const std::string& nameForErrors) {
  // Only builds the error; each use has to throw it.
  auto fail = [&](const std::string& problem) -> ContentError { return ContentError(nameForErrors + ": " + problem); };
  if (!root.isObject()) throw fail("expected an object with \"groups\"");
  for (const auto& k : root.keys())
    if (k != "groups" && k != "exposed") throw fail("unknown member \"" + k + "\"");
  DataNode groups = root["groups"];
  if (!groups.valid() || !groups.isArray() || groups.size() == 0) throw fail("\"groups\" must be a non-empty array");

  auto mixer = std::make_shared<AudioMixer>();
  mixer->name_ = name;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    DataNode g = groups[i];
    const std::string where = "group " + std::to_string(i);
    if (!g.isObject() || !g.has("path") || !g["path"].isString())
      throw fail(where + ": expected an object with a \"path\" text");
    Group group;
    group.path = g["path"].asString();
    for (const auto& k : g.keys())
      if (k != "path" && k != "volume" && k != "lowpass")
        throw fail("group \"" + group.path + "\": unknown member \"" + k + "\"");
    // A doubled slash further in is caught below: "Master//Musica" needs a parent "Master/", a
    // path this check allows no group to have.
    if (group.path.empty() || group.path.front() == '/' || group.path.back() == '/')
      throw fail("group \"" + group.path + "\": a path is names separated by '/'");
    const auto slash = group.path.rfind('/');
    group.name = slash == std::string::npos ? group.path : group.path.substr(slash + 1);
    // A path without a slash is the root and is accepted only as the first group; a first group
    // with a slash fails for want of a parent. Index 0 is therefore the root.
    if (slash == std::string::npos) {
      if (!mixer->groups_.empty())
        throw fail("group \"" + group.path + "\": a mixer has one root group, \"" + mixer->groups_.front().path + "\"");
    } else {
      const std::string parentPath = group.path.substr(0, slash);
      // Only groups already stored are searched, so a parent's index is lower than its child's.
      // The chain walks rely on this: they cannot loop and end at the root's -1.
      for (std::size_t j = 0; j < mixer->groups_.size(); ++j)
        if (mixer->groups_[j].path == parentPath) group.parent = static_cast<int>(j);
      if (group.parent < 0)
        throw fail("group \"" + group.path + "\": its parent \"" + parentPath + "\" is not listed before it");
    }
    // Paths are unique, but names may repeat under different parents; findGroup() deals with that.
    for (const Group& other : mixer->groups_)
      if (other.path == group.path) throw fail("group \"" + group.path + "\" is listed twice");
    if (g.has("volume")) {
      if (!g["volume"].isNumber()) throw fail("group \"" + group.path + "\": \"volume\" must be a number of decibels");
      group.fileVolume = clampVolume(g["volume"].asFloat());
    }
    if (g.has("lowpass")) {
      if (!g["lowpass"].isNumber()) throw fail("group \"" + group.path + "\": \"lowpass\" must be a number of Hz");
      group.fileLowpass = clampCutoff(g["lowpass"].asFloat());
    }
    group.volume = group.fileVolume;
    group.lowpass = group.fileLowpass;
    mixer->groups_.push_back(std::move(group));
  }

  if (DataNode exposed = root["exposed"]; exposed.valid()) {
    if (!exposed.isObject()) throw fail("\"exposed\" must be an object of parameter names");
    for (const auto& pname : exposed.keys()) {
      DataNode e = exposed[pname];
      const std::string where = "exposed parameter \"" + pname + "\"";
      if (!e.isObject() || !e.has("group") || !e["group"].isString())
        throw fail(where + ": expected {\"group\": ..., \"parameter\": \"volume\" or \"lowpass\"}");
      for (const auto& k : e.keys())
        if (k != "group" && k != "parameter") throw fail(where + ": unknown member \"" + k + "\"");
      // Resolved after all groups are stored, so an ambiguous name is noticed here. The index
      // stays good because groups are not added or removed after parsing.
      const int index = mixer->findGroup(e["group"].asString());
      if (index < 0) throw fail(where + ": no single group \"" + e["group"].asString() + "\"");
      // Leaving "parameter" out means volume.
      Parameter parameter = Parameter::Volume;
      if (e.has("parameter")) {
        const std::string p = e["parameter"].isString() ? e["parameter"].asString() : "";
        if (p == "lowpass")
          parameter = Parameter::Lowpass;
        else if (p != "volume")
          throw fail(where + ": \"parameter\" must be \"volume\" or \"lowpass\"");
      }
      mixer->exposed_.push_back({pname, index, parameter});
    }
  }
  track(mixer);
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::load(const std::string& key) {
  std::string file = key;
  if (!file.ends_with(".json")) file += ".json";
  const std::string path = Assets::path(file);
  if (!std::filesystem::is_regular_file(path))
    throw ContentError("audio mixer \"" + key + "\": no file content/" + file);
  DataDocument doc = DataDocument::load(path);
  std::string name = std::filesystem::path(file).stem().stem().string();  // "Juego.mixer.json" -> "Juego"
  return parse(doc.root(), name, path);
}

// The pointer leads into exposed_, so it lasts no longer than the mixer.
const AudioMixer::Exposed* AudioMixer::exposed(const std::string& parameter) const {
  for (const auto& e : exposed_)
    if (e.name == parameter) return &e;
  return nullptr;
}

// Out-of-range values are stored clamped (30 dB becomes 20); NaN becomes silence for a volume and
// open for a cutoff. The value is kept in the group, so two names exposing the same setting share
// it and the last call wins.
bool AudioMixer::setFloat(const std::string& parameter, float value) {
  const Exposed* e = exposed(parameter);
  if (!e) {
    log::warning("audio mixer \"" + name_ + "\" has no exposed parameter \"" + parameter + "\"");
    return false;
  }
  Group& g = groups_[static_cast<std::size_t>(e->group)];
  if (e->parameter == Parameter::Volume)
    g.volume = std::isnan(value) ? kSilentDecibels : clampVolume(value);
  else
    g.lowpass = std::isnan(value) ? kOpenLowpassHz : clampCutoff(value);
  return true;
}

// `value` is left untouched when the name is unknown.
bool AudioMixer::getFloat(const std::string& parameter, float& value) const {
  const Exposed* e = exposed(parameter);
  if (!e) {
    log::warning("audio mixer \"" + name_ + "\" has no exposed parameter \"" + parameter + "\"");
    return false;
  }
  const Group& g = groups_[static_cast<std::size_t>(e->group)];
  value = e->parameter == Parameter::Volume ? g.volume : g.lowpass;
  return true;
}

// Unlike setFloat() and getFloat(), gives false for an unknown name without a warning.
bool AudioMixer::clearFloat(const std::string& parameter) {
  const Exposed* e = exposed(parameter);
  if (!e) return false;
  Group& g = groups_[static_cast<std::size_t>(e->group)];
  if (e->parameter == Parameter::Volume)
    g.volume = g.fileVolume;
  else
    g.lowpass = g.fileLowpass;
  return true;
}

void AudioMixer::resetAll() {
  for (Group& g : groups_) {
    g.volume = g.fileVolume;
    g.lowpass = g.fileLowpass;
  }
}

void AudioMixer::resetEveryMixer() {
  for (const auto& w : liveMixers())
    if (auto m = w.lock()) m->resetAll();
}

std::vector<std::string> AudioMixer::exposedParameters() const {
  std::vector<std::string> names;
  for (const auto& e : exposed_) names.push_back(e.name);
  return names;
}

// An exact path is tried before names. With groups "Master" and "Master/Master", the text "Master"
// finds the root, although two groups have that name.
int AudioMixer::findGroup(const std::string& nameOrPath) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].path == nameOrPath) return static_cast<int>(i);
  int found = -1;
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == nameOrPath) {
      if (found >= 0) return -1;  // two groups of that name: only the path says which
      found = static_cast<int>(i);
    }
  return found;
}

// Two levels at -6 dB give about 0.501 * 0.501 = 0.251, and one silent ancestor silences the whole
// chain. A negative index skips the loop and gives 1.
float AudioMixer::chainGain(int group) const {
  float gain = 1.0f;
  for (int i = group; i >= 0; i = groups_[static_cast<std::size_t>(i)].parent)
    gain *= decibelsToGain(groups_[static_cast<std::size_t>(i)].volume);
  return gain;
}

// A group at 8000 Hz under a parent at 5000 Hz gets 5000: a child can lower the cutoff but not
// raise it.
float AudioMixer::chainLowpass(int group) const {
  float cutoff = kOpenLowpassHz;
  for (int i = group; i >= 0; i = groups_[static_cast<std::size_t>(i)].parent)
    cutoff = std::min(cutoff, groups_[static_cast<std::size_t>(i)].lowpass);
  return cutoff;
}

namespace {
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<AudioMixer>([](const std::string& key) { return AudioMixer::load(key); });
  return true;
}();
}  // namespace

}  // namespace engine
