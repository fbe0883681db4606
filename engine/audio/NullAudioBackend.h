#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Headless runs and tests: nothing is heard; the state of each voice is kept so tests can read it.
class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double startPosition = 0;
    bool loop = false;
    bool paused = false;
    VoiceParams params;
  };
  const char* name() const override { return "null"; }
  void start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double position, bool loop,
             const VoiceParams& params) override;
  void update(VoiceId voice, const VoiceParams& params, bool loop) override;
  void setPaused(VoiceId voice, bool paused) override;
  void seek(VoiceId voice, double position) override;
  void stop(VoiceId voice) override;

  const std::map<VoiceId, Voice>& voices() const { return voices_; }

 private:
  std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
