#pragma once
// AudioSystem: the audio subsystem of a World (order 60). It keeps the sources that have voices,
// ends voices when their time is up (at the start of each frame, in unscaled time), pushes gains and
// listener-relative positions to the backend after lateUpdate, and removes the objects of
// playClipAtPoint once their clip has ended. When a scene has loaded, every mixer's exposed
// parameters go back to their file values.
//
// The backend is chosen when the World starts: null when Application::headless(), else OpenAL Soft;
// when no device opens, one warning is logged and the null backend is used.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {

class AudioListener;

enum class AudioBackendKind { Null, OpenAL };

class AudioSystem : public Subsystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  static AudioSystem* of(World& world) { return world.subsystem<AudioSystem>(); }

  AudioBackend& backend() { return *backend_; }
  AudioBackendKind backendKind() const { return kind_; }
  // Switches backend, carrying over every voice that sounds. Returns false (with a warning, keeping
  // the null backend) when OpenAL is asked for and no device opens.
  bool selectBackend(AudioBackendKind kind);

  AudioListener* listener() const;
  // What is heard of a source's clip now, as a linear gain (0 when it is not playing or no listener
  // is enabled): volume × mixer chain × roll-off, as AudioSource.h describes.
  float effectiveGain(const AudioSource& source) const;
  // The gain a voice of `source` with `volumeScale` would have, playing or not.
  float gainFor(const AudioSource& source, float volumeScale) const;

  // ---- used by sources and listeners ----
  VoiceId newVoiceId() { return ++lastVoice_; }
  void track(AudioSource& source);
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);

  void beginFrame() override;
  void afterLateUpdate() override;
  void endFrame() override;
  void sceneUnloading() override;

 private:
  VoiceParams paramsFor(const AudioSource& source, const AudioSource::Voice& voice) const;
  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  AudioBackendKind kind_ = AudioBackendKind::Null;
  std::vector<Ref<AudioSource>> active_;
  std::vector<Ref<AudioListener>> listeners_;  // enabled ones, in the order they were enabled
  VoiceId lastVoice_ = 0;
  bool warnedNoListener_ = false;
};

}  // namespace engine
