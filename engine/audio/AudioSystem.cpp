/*
 * Three hooks drive each frame and share active_, the sources that hold voices: beginFrame ends
 * finished voices and prunes the list, afterLateUpdate works out gain and position for the voices
 * left and hands them to the backend, and endFrame passes the call on. Sources enter the list
 * through track; listeners are kept in a second list, from which listener() picks the newest
 * active one. Volume, mixer and roll-off are multiplied here, so the backend receives a single
 * gain. The backend can be swapped mid-run because the voices live in the sources and can be
 * started again on the new one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

const SubsystemClass<AudioSystem> registration(60);

float rolloff(const AudioSource& s, float distance) {
  // Clamping keeps 0 <= minD <= maxD. With distances 1 and 500, a logarithmic source 4 m away gets
  // 1 / 4 = 0.25, and at 1000 m it still gets 1 / 500 = 0.002.
  const float minD = std::max(0.0f, s.minDistance);
  const float maxD = std::max(minD, s.maxDistance);
  if (distance <= minD) return 1.0f;
  if (s.rolloffMode == AudioRolloffMode::Linear) {
    // The second test covers equal distances, where the division below would be by zero.
    if (distance >= maxD || maxD <= minD) return 0.0f;
    return (maxD - distance) / (maxD - minD);
  }
  return minD / std::min(distance, maxD);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
  if (Application::headless() || !selectBackend(AudioBackendKind::OpenAL)) {
    backend_ = std::make_unique<NullAudioBackend>();
    kind_ = AudioBackendKind::Null;
  }
}

AudioSystem::~AudioSystem() {
  // The body runs before the members are destroyed, so backend_ is still there to stop the voices
  // on.
  for (auto& ref : active_)
    if (AudioSource* s = ref.get()) s->stopVoices(backend_.get());
}

bool AudioSystem::selectBackend(AudioBackendKind kind) {
  std::unique_ptr<AudioBackend> next;
  if (kind == AudioBackendKind::OpenAL) {
    std::string why;
    next = makeOpenALBackend(why);
    if (!next) {
      log::warning("audio: " + why + "; the game runs without sound");
      if (!backend_) {
        backend_ = std::make_unique<NullAudioBackend>();
        kind_ = AudioBackendKind::Null;
      }
      return false;
    }
  } else {
    next = std::make_unique<NullAudioBackend>();
  }
  // A failed open has returned by now, leaving the running backend and its voices as they were.
  // The old voices must be stopped before the move below destroys their backend.
  if (backend_) {
    for (auto& ref : active_)
      if (AudioSource* s = ref.get()) s->forEachVoice([&](const AudioSource::Voice& v) { backend_->stop(v.id); });
  }
  backend_ = std::move(next);
  kind_ = kind;
  const double t = Time::unscaledTime();
  for (auto& ref : active_)
    if (AudioSource* s = ref.get()) s->restartVoices(*backend_, t);
  return true;
}

AudioListener* AudioSystem::listener() const {
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (AudioListener* l = it->get(); l && l->isActiveAndEnabled()) return l;
  return nullptr;
}

void AudioSystem::listenerEnabled(AudioListener& l) {
  // Dropping the listener's own entry first keeps it from being reported as its own rival, and
  // moves one that is enabled again to the end.
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r.empty() || r.get() == &l; });
  if (AudioListener* other = listener())
    log::warning("two audio listeners are enabled (on \"" + other->object().path() + "\" and \"" + l.object().path() +
                 "\"); the one on \"" + l.object().path() + "\", enabled last, is used");
  listeners_.push_back(Ref<AudioListener>(l));
}

void AudioSystem::listenerDisabled(AudioListener& l) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r.empty() || r.get() == &l; });
}

void AudioSystem::track(AudioSource& source) {
  // A second entry would advance and update the source twice a frame.
  for (const auto& r : active_)
    if (r.get() == &source) return;
  active_.push_back(Ref<AudioSource>(source));
}

float AudioSystem::gainFor(const AudioSource& s, float volumeScale) const {
  const AudioListener* l = listener();
  if (!l || s.mute) return 0.0f;
  float gain = std::clamp(s.volume, 0.0f, 1.0f) * volumeScale;
  if (s.outputAudioMixerGroup) gain *= s.outputAudioMixerGroup->gain();
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  if (blend > 0) {
    const float distance = glm::length(s.transform().position() - l->transform().position());
    // At blend 0.5 and roll-off 0.25 the factor is 0.5 + 0.5 × 0.25 = 0.625.
    gain *= (1 - blend) + blend * rolloff(s, distance);
  }
  return gain;
}

float AudioSystem::effectiveGain(const AudioSource& source) const {
  // The main clip comes first; a source that only plays one-shots reports the first of them.
  float gain = 0;
  // forEachVoice cannot be left early, so this flag makes the later voices return at once.
  bool found = false;
  const double t = Time::unscaledTime();
  source.forEachVoice([&](const AudioSource::Voice& v) {
    if (found || v.paused || v.endedAt(t)) return;
    found = true;
    gain = gainFor(source, v.volumeScale);
  });
  return gain;
}

VoiceParams AudioSystem::paramsFor(const AudioSource& s, const AudioSource::Voice& v) const {
  VoiceParams p;
  p.gain = gainFor(s, v.volumeScale);
  p.pitch = v.rate;
  if (s.outputAudioMixerGroup) p.lowpass = s.outputAudioMixerGroup->lowpass();
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  if (const AudioListener* l = listener(); l && blend > 0) {
    const Vec3 offset = s.transform().position() - l->transform().position();
    // The inverse rotation turns the world offset into the listener's own axes. Scaling by blend
    // draws the source towards the centre: 10 m at blend 0.5 becomes 5 m.
    p.relativePosition = glm::inverse(l->transform().rotation()) * offset * blend;
  }
  return p;
}

void AudioSystem::beginFrame() {
  const double t = Time::unscaledTime();
  for (auto& ref : active_) {
    AudioSource* s = ref.get();
    if (!s) continue;
    s->advance(t, backend_.get());
    // Testing after advance lets a temporary object go in the same frame its last voice ends.
    if (!s->hasVoices() && s->temporary() && !s->object().destroyPending()) world_.destroy(s->object());
  }
  // Erasing waits until the loop is over, since it would invalidate the loop's iterators.
  std::erase_if(active_, [](const Ref<AudioSource>& r) { return r.empty() || !r->hasVoices(); });
}

void AudioSystem::afterLateUpdate() {
  bool sounding = false;
  for (auto& ref : active_) {
    AudioSource* s = ref.get();
    if (!s) continue;
    s->forEachVoice([&](const AudioSource::Voice& v) {
      backend_->update(v.id, paramsFor(*s, v), v.loop);
      sounding = sounding || !v.paused;
    });
  }
  if (sounding && !listener() && !warnedNoListener_) {
    warnedNoListener_ = true;
    log::warning("sounds are playing but no audio listener is enabled: nothing is heard");
  }
}

void AudioSystem::endFrame() { backend_->endFrame(); }

void AudioSystem::sceneUnloading() { AudioMixer::resetEveryMixer(); }

}  // namespace engine
