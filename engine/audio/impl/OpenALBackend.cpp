/*
 * Plays each voice through its own OpenAL source, fed from sample buffers that voices of the same
 * clip share. Starting a voice takes or uploads the clip's buffer and raises its user count;
 * stopping it releases the source and lowers the count, and the end of the frame deletes the
 * buffers that have become unneeded. A voice is found by its id in the source map, so calls for a
 * voice that got no source do nothing. OpenAL reports errors through a sticky flag, which is
 * polled after each larger step, then logged and counted.
 */
#include "engine/audio/impl/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

// The EFX entry points are looked up at run time, so they stay null on a device without the
// extension.
struct OpenALBackend::Efx {
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
};

namespace {
ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

// OpenAL's low-pass has a fixed reference frequency (5 kHz) and takes the gain there; a first-order
// filter with cutoff fc passes 1/sqrt(1 + (f/fc)^2) at frequency f.
float highFrequencyGain(float cutoffHz) {
  // Worked values: a cutoff of 5000 Hz gives ratio 1 and gain 0.71; 1000 Hz gives ratio 5 and gain
  // 0.20. From 22000 Hz up the filter is fully open.
  if (cutoffHz >= 22000.0f) return 1.0f;
  const float ratio = 5000.0f / std::max(cutoffHz, 1.0f);
  return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}
}  // namespace

OpenALBackend::OpenALBackend() : efx_(std::make_unique<Efx>()) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) throw std::runtime_error("no OpenAL device could be opened");
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    // The destructor does not run when a constructor throws, so what was opened so far is closed
    // here by hand.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    throw std::runtime_error("no OpenAL context could be made on the device");
  }
  device_ = device;
  context_ = context;
  if (const ALCchar* n = alcGetString(device, ALC_DEVICE_SPECIFIER)) deviceName_ = n;
  alDistanceModel(AL_NONE);
  if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
    efx_->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    efx_->deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    efx_->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    efx_->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    // One missing function turns the filter off as a whole, so later code tests a single flag or a
    // non-zero filter id.
    filterSupported_ = efx_->genFilters && efx_->deleteFilters && efx_->filteri && efx_->filterf;
  }
  check("opening the device");
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, and the al
// calls need the context current. Only then is the context detached, destroyed and its device
// closed.
OpenALBackend::~OpenALBackend() {
  for (auto& [id, s] : sources_) release(s);
  sources_.clear();
  for (auto& [serial, b] : buffers_) alDeleteBuffers(1, &b.id);
  buffers_.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(ctx(context_));
  alcCloseDevice(dev(device_));
}

void OpenALBackend::check(const char* what) {
  // Reading the error also resets it, so the text names the stage since the last read, not the
  // exact call.
  const ALenum e = alGetError();
  if (e == AL_NO_ERROR) return;
  ++errors_;
  const char* text = alGetString(e);
  log::error(std::string("OpenAL error while ") + what + ": " + (text ? text : std::to_string(e)));
}

// Each call counts as one user of the buffer and is paired with one release() of the source that
// takes it. The entry holds the clip weakly, so an uploaded buffer does not keep its clip alive.
unsigned OpenALBackend::bufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip->serial());
  if (it != buffers_.end()) {
    ++it->second.users;
    return it->second.id;
  }
  clip->loadData();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, clip->samples().data(), static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)),
               clip->frequency());
  check("uploading a clip");
  buffers_[clip->serial()] = Buffer{clip, id, 1};
  return id;
}

// Sets everything that may change while a voice sounds; start() and update() share it, so both
// treat the parameters alike.
void OpenALBackend::apply(const Source& s, const VoiceParams& p, bool loop) {
  alSourcef(s.id, AL_GAIN, std::max(0.0f, p.gain));
  alSourcef(s.id, AL_PITCH, std::clamp(p.pitch, 0.0f, 100.0f));
  alSourcei(s.id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // Engine axes are left-handed (z forward); OpenAL's listener looks down -z.
  alSource3f(s.id, AL_POSITION, p.relativePosition.x, p.relativePosition.y, -p.relativePosition.z);
  if (s.filter) {
    efx_->filterf(s.filter, AL_LOWPASS_GAIN, 1.0f);
    efx_->filterf(s.filter, AL_LOWPASS_GAINHF, highFrequencyGain(p.lowpass));
    // A source copies the filter's settings when it is attached, so it must be attached again
    // after each change.
    alSourcei(s.id, AL_DIRECT_FILTER, static_cast<ALint>(s.filter));
  }
}

void OpenALBackend::start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double position, bool loop,
                          const VoiceParams& params) {
  // A voice id owns at most one source; restarting it frees the old one first.
  stop(voice);
  Source s;
  // Clears any earlier error, so that the test below sees only the outcome of alGenSources.
  alGetError();
  alGenSources(1, &s.id);
  if (alGetError() != AL_NO_ERROR) {
    // Out of hardware voices: the engine still tracks the voice, it is just not heard.
    log::warning("OpenAL has no free source; \"" + clip->name() + "\" is not heard");
    return;
  }
  s.clipSerial = clip->serial();
  alSourcei(s.id, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
  alSourcei(s.id, AL_SOURCE_RELATIVE, AL_TRUE);
  // The default maximum is 1, which would cut every gain above 0 dB.
  alSourcef(s.id, AL_MAX_GAIN, 10.0f);  // +20 dB, the mixer's ceiling
  if (filterSupported_) {
    efx_->genFilters(1, &s.filter);
    efx_->filteri(s.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  }
  apply(s, params, loop);
  alSourcef(s.id, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(0.0, position)));
  alSourcePlay(s.id);
  check("starting a voice");
  sources_[voice] = s;
}

void OpenALBackend::update(VoiceId voice, const VoiceParams& params, bool loop) {
  if (auto it = sources_.find(voice); it != sources_.end()) apply(it->second, params, loop);
}

// Playing a paused source resumes it at its offset, while one that is already playing starts over.
void OpenALBackend::setPaused(VoiceId voice, bool paused) {
  if (auto it = sources_.find(voice); it != sources_.end()) {
    if (paused)
      alSourcePause(it->second.id);
    else
      alSourcePlay(it->second.id);
  }
}

void OpenALBackend::seek(VoiceId voice, double position) {
  if (auto it = sources_.find(voice); it != sources_.end())
    alSourcef(it->second.id, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(0.0, position)));
}

// The buffer is detached and its count lowered, but it is not deleted here; endFrame() decides
// that. The caller removes the map entry.
void OpenALBackend::release(Source& s) {
  alSourceStop(s.id);
  alSourcei(s.id, AL_BUFFER, 0);
  alDeleteSources(1, &s.id);
  if (s.filter) efx_->deleteFilters(1, &s.filter);
  if (auto b = buffers_.find(s.clipSerial); b != buffers_.end()) --b->second.users;
}

void OpenALBackend::stop(VoiceId voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) {
    release(it->second);
    sources_.erase(it);
  }
}

void OpenALBackend::endFrame() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // Both conditions are needed: a clip that is still alive keeps its buffer for the next play,
    // and a source may still be using the buffer of a clip that is gone.
    if (it->second.users <= 0 && it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
  check("rendering the frame");
}

// A paused voice, a finished one and one without a source all read as false.
bool OpenALBackend::sourcePlaying(VoiceId voice) const {
  auto it = sources_.find(voice);
  if (it == sources_.end()) return false;
  ALint state = 0;
  alGetSourcei(it->second.id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double OpenALBackend::sourceOffset(VoiceId voice) const {
  auto it = sources_.find(voice);
  if (it == sources_.end()) return 0;
  ALfloat offset = 0;
  alGetSourcef(it->second.id, AL_SEC_OFFSET, &offset);
  return offset;
}

// Turns a failed start into a null result with the reason in whyNot, which is left untouched on
// success.
std::unique_ptr<AudioBackend> makeOpenALBackend(std::string& whyNot) {
  try {
    return std::make_unique<OpenALBackend>();
  } catch (const std::exception& e) {
    whyNot = e.what();
    return nullptr;
  }
}

}  // namespace engine
