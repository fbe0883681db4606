#pragma once
// Audio mixers are content (content/audio/NAME.mixer.json, key "audio/NAME.mixer"):
//
//   { "groups": [ {"path": "Master"},
//                 {"path": "Master/Efectos", "volume": 0},
//                 {"path": "Master/Musica", "volume": -6, "lowpass": 22000} ],
//     "exposed": { "VolumenGeneral": {"group": "Master", "parameter": "volume"} } }
//
// Groups form one tree under a single root; each is listed after its parent. A group has a volume in
// decibels (default 0) and a low-pass cutoff in Hz (default 22000, which is "open"). An exposed
// parameter gives a name to one group's volume or cutoff so that the game can set, read and clear it.
//
// A group is referred to by the asset key "audio/NAME.mixer#GROUP", where GROUP is the group's name
// (when no other group of the mixer has it) or its path ("audio/Juego.mixer#Master/Efectos").
//
// The gain a group gives is the product of 10^(dB/20) over the group and its ancestors; -80 dB and
// below is silence. Volumes are kept in [-80, 20] dB. A scene load puts every exposed parameter back
// to its file value (AudioSystem calls resetAll).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"

namespace engine {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;
inline constexpr float kOpenLowpassHz = 22000.0f;

// 10^(dB/20); 0 at -80 dB and below.
float decibelsToGain(float decibels);

class AudioMixer : public Asset {
 public:
  enum class Parameter { Volume, Lowpass };
  struct Group {
    std::string name;
    std::string path;  // "Master/Efectos"
    int parent = -1;   // index, -1 for the root
    float volume = 0;  // dB, as set now
    float lowpass = kOpenLowpassHz;
    float fileVolume = 0;  // as the file gives them
    float fileLowpass = kOpenLowpassHz;
  };

  // Throws ContentError naming `nameForErrors` and the problem.
  static std::shared_ptr<AudioMixer> parse(const DataNode& root, const std::string& name,
                                           const std::string& nameForErrors);
  static std::shared_ptr<AudioMixer> load(const std::string& key);  // "audio/Juego.mixer"

  const std::string& name() const { return name_; }

  // Exposed parameters, by name. setFloat and getFloat return false (with a warning) for an unknown name.
  bool setFloat(const std::string& parameter, float value);
  bool getFloat(const std::string& parameter, float& value) const;
  // Back to the file's value.
  bool clearFloat(const std::string& parameter);
  // Every group back to its file values.
  void resetAll();
  std::vector<std::string> exposedParameters() const;
  // resetAll() on every mixer still in use.
  static void resetEveryMixer();

  const std::vector<Group>& groups() const { return groups_; }
  int findGroup(const std::string& nameOrPath) const;  // -1 when absent or ambiguous
  // The product of the gains of the group and its ancestors.
  float chainGain(int group) const;
  // The lowest cutoff on the chain, Hz.
  float chainLowpass(int group) const;

 private:
  struct Exposed {
    std::string name;
    int group;
    Parameter parameter;
  };
  const Exposed* exposed(const std::string& parameter) const;
  std::string name_;
  std::vector<Group> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace engine
