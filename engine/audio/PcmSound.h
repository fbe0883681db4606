#pragma once
// Decoded sound: interleaved signed 16-bit frames, the form every decoder hands to AudioClip.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmSound {
  int sampleRate = 0;                 // frames per second
  int channels = 0;                   // 1 (mono) or 2 (stereo, left first)
  std::vector<std::int16_t> samples;  // frames × channels values
  std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

}  // namespace engine
