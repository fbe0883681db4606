#pragma once
// AudioClip: a sound asset. Keys are either a clip name declared in content/audio/clips.json or a
// path under content/ to a .wav or .ogg file (the ending may be left out):
//
//   { "clips": { "puerta_abrir": {"file": "audio/puerta_abrir.ogg"},
//                "grito":        {"length": 1.2} } }
//
// A declared clip without a file is synthesized from its name (engine/audio/ClipSynth.h) and lasts
// exactly its declared length, so every sound of the game is heard and takes the time it should.
// Synthesized samples are made on first use (loadData), so headless runs never make them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/PcmSound.h"
#include "engine/scene/Assets.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // A clip made from decoded sound.
  AudioClip(std::string name, PcmSound sound);
  // A clip synthesized from its name; lengthSeconds must be above 0.
  static std::shared_ptr<AudioClip> synthesized(std::string name, double lengthSeconds);

  const std::string& name() const { return name_; }
  double length() const { return length_; }      // seconds at pitch 1
  int frequency() const { return sampleRate_; }  // sample rate, frames per second
  int channels() const { return channels_; }
  std::size_t frameCount() const { return frames_; }
  bool isSynthesized() const { return synthesized_; }
  // Unique per clip for the life of the program; backends key their buffers by it.
  std::uint64_t serial() const { return serial_; }

  bool loaded() const { return loaded_; }
  void loadData();  // makes a synthesized clip's samples; decoded clips are loaded already
  // Interleaved frames; empty until loaded.
  const std::vector<std::int16_t>& samples() const { return samples_; }

  // The asset loader: resolves `key` through content/audio/clips.json, then as a file.
  // Throws ContentError naming the key and what is wrong.
  static std::shared_ptr<AudioClip> load(const std::string& key);
  // Decodes a file's bytes by its ending (.wav or .ogg).
  static std::shared_ptr<AudioClip> decode(const std::string& name, const std::string& path);

 private:
  AudioClip() = default;
  std::string name_;
  double length_ = 0;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::size_t frames_ = 0;
  bool synthesized_ = false;
  bool loaded_ = false;
  std::uint64_t serial_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
