#pragma once
// The backend renders what the engine decides: the engine keeps every voice's play position in
// unscaled time, decides when it ends, and computes the gain that is heard (volume, mixer chain,
// roll-off). A backend only starts, pauses, moves and stops voices and applies the numbers it is
// given; nothing it does feeds back into play state, so "is playing" is the same on every backend.
//
// A voice is one clip sounding: a source's main clip or one of its one-shots.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

struct VoiceParams {
  float gain = 1;         // linear, already includes volume, mixer groups and roll-off
  float pitch = 1;        // playback rate; 0 holds the voice still
  float lowpass = 22000;  // cutoff in Hz; 22000 is open
  // Position relative to the listener in engine axes (x right, y up, z forward), metres.
  // Zero for 2-D voices, which are heard centred.
  Vec3 relativePosition{0};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` at `position` seconds.
  virtual void start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double position, bool loop,
                     const VoiceParams& params) = 0;
  virtual void update(VoiceId voice, const VoiceParams& params, bool loop) = 0;
  virtual void setPaused(VoiceId voice, bool paused) = 0;
  virtual void seek(VoiceId voice, double position) = 0;
  virtual void stop(VoiceId voice) = 0;
  // After all updates of a frame.
  virtual void endFrame() {}
};

// Opens the default OpenAL device; null when no device opens (the reason is in `whyNot`).
std::unique_ptr<AudioBackend> makeOpenALBackend(std::string& whyNot);

}  // namespace engine
