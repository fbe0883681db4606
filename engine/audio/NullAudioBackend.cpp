/*
 * Keeps the last state each voice was given in a map and plays nothing. Calls for an id that is
 * not in the map do nothing, except start, which adds the voice or replaces its entry, unpaused.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double position, bool loop,
                             const VoiceParams& params) {
  voices_[voice] = Voice{clip, position, loop, false, params};
}

void NullAudioBackend::update(VoiceId voice, const VoiceParams& params, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.params = params;
    it->second.loop = loop;
  }
}

void NullAudioBackend::setPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::seek(VoiceId voice, double position) {
  // No play position advances here, so a seek simply overwrites the starting one.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.startPosition = position;
}

void NullAudioBackend::stop(VoiceId voice) { voices_.erase(voice); }

}  // namespace engine
