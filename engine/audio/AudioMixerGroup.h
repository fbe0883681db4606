#pragma once
// Keys: "audio/NAME.mixer#GROUP", GROUP being the group's name or its path (engine/audio/AudioMixer.h).
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

// A reference to one group of a mixer, as component fields hold it ("outputAudioMixerGroup").
class AudioMixerGroup : public Asset {
 public:
  AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index) : mixer_(std::move(mixer)), index_(index) {}
  // "audio/Juego.mixer#Efectos". Throws ContentError.
  static std::shared_ptr<AudioMixerGroup> load(const std::string& key);

  AudioMixer& audioMixer() const { return *mixer_; }
  const std::shared_ptr<AudioMixer>& audioMixerPtr() const { return mixer_; }
  int index() const { return index_; }
  const std::string& name() const { return mixer_->groups()[static_cast<std::size_t>(index_)].name; }
  const std::string& path() const { return mixer_->groups()[static_cast<std::size_t>(index_)].path; }
  float gain() const { return mixer_->chainGain(index_); }
  float lowpass() const { return mixer_->chainLowpass(index_); }
  bool sameGroup(const AudioMixerGroup& other) const { return mixer_ == other.mixer_ && index_ == other.index_; }

 private:
  std::shared_ptr<AudioMixer> mixer_;
  int index_;
};

}  // namespace engine
