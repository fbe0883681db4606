#pragma once
// The OpenAL Soft backend for windowed runs. Clips are uploaded whole into one buffer each, on first
// play, and freed once the clip is gone and no voice uses them. The engine does the distance roll-off
// itself, so OpenAL's distance model is off and each voice is placed relative to a listener that sits
// at OpenAL's origin: OpenAL only pans. Low-pass cutoffs use the EFX extension when the device has it.
// (CI runs this backend on OpenAL Soft's null output: ALSOFT_DRIVERS=null.)
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALBackend : public AudioBackend {
 public:
  // Throws std::runtime_error when no device or context can be opened.
  OpenALBackend();
  ~OpenALBackend() override;

  const char* name() const override { return "openal"; }
  void start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double position, bool loop,
             const VoiceParams& params) override;
  void update(VoiceId voice, const VoiceParams& params, bool loop) override;
  void setPaused(VoiceId voice, bool paused) override;
  void seek(VoiceId voice, double position) override;
  void stop(VoiceId voice) override;
  void endFrame() override;

  const std::string& deviceName() const { return deviceName_; }
  bool hasLowpass() const { return filterSupported_; }
  // What OpenAL reports for a voice: whether its source is playing, and its offset in seconds.
  bool sourcePlaying(VoiceId voice) const;
  double sourceOffset(VoiceId voice) const;
  std::size_t bufferCount() const { return buffers_.size(); }
  // OpenAL errors seen since the backend opened (each is also logged once).
  int errorCount() const { return errors_; }

 private:
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned id = 0;
    int users = 0;
  };
  struct Source {
    unsigned id = 0;
    unsigned filter = 0;
    std::uint64_t clipSerial = 0;
  };
  unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
  void apply(const Source& s, const VoiceParams& params, bool loop);
  void release(Source& s);
  void check(const char* what);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string deviceName_;
  bool filterSupported_ = false;
  struct Efx;
  std::unique_ptr<Efx> efx_;
  std::map<std::uint64_t, Buffer> buffers_;
  std::map<VoiceId, Source> sources_;
  int errors_ = 0;
};

}  // namespace engine
