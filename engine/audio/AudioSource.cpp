/*
 * Keeps the play state of a source's main clip and one-shots as voice records: a position, the
 * time it was taken and a rate, from which the place at any moment is computed. play() and
 * playOneShot() create records, advance() brings them up to date and drops the ended ones, and
 * pausing, seeking and stopping change the record and tell the backend the same. Without an audio
 * system the records work alike, only with no backend to tell.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The frame loop's own tolerance: frame times are sums of float deltas, so 60 frames of 1/60 s
// may land a hair either side of one second.
constexpr double kEndTolerance = 1e-6;

double now() {
  return Time::unscaledTime();
}

}  // namespace

// Position 2 s taken at t = 10 with rate 1.5 gives 5 s at t = 12. For a looping voice the result
// may lie past the clip's end; callers fold it.
double AudioSource::Voice::positionAt(double t) const {
  if (paused) return position;
  return position + (t - since) * rate;
}

// The tolerance is in play time, so it is scaled by the rate: at rate 2 a voice counts as ended up
// to 2e-6 s of clip before its end.
bool AudioSource::Voice::endedAt(double t) const {
  if (!clip || loop) return false;
  return positionAt(t) + kEndTolerance * std::max(rate, 1e-6f) >= clip->length();
}

AudioSystem* AudioSource::system() const {
  return AudioSystem::of(world());
}

// A negative pitch becomes rate 0, which holds the voice still. The gain is worked out before the
// start, so the voice does not begin at the default level.
AudioSource::Voice AudioSource::startVoice(const std::shared_ptr<AudioClip>& c, double position, bool voiceLoop,
                                           float volumeScale) {
  Voice v;
  v.clip = c;
  v.position = position;
  v.since = now();
  v.rate = std::max(0.0f, pitch);
  v.loop = voiceLoop;
  v.volumeScale = volumeScale;
  if (AudioSystem* s = system()) {
    v.id = s->newVoiceId();
    s->track(*this);
    VoiceParams params;
    params.gain = s->gainFor(*this, volumeScale);
    params.pitch = v.rate;
    s->backend().start(v.id, c, position, voiceLoop, params);
  }
  return v;
}

// Replaces the main voice and leaves one-shots sounding. The old voice is stopped first, while its
// id is still in main_. startAt_ serves once: after setTime(3), play() starts at 3 s and the next
// play() at 0. It is clamped again because `clip` may have changed since.
void AudioSource::play() {
  if (!isActiveAndEnabled() || !clip) return;
  AudioSystem* s = system();
  if (main_.clip && s) s->backend().stop(main_.id);
  const double from = std::clamp(startAt_, 0.0, clip->length());
  startAt_ = 0;
  main_ = startVoice(clip, from, loop, 1.0f);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  oneShots_.push_back(startVoice(oneShot, 0, false, std::max(0.0f, volumeScale)));
}

// The backend is told before the records are cleared, as they hold the ids. A null backend just
// clears them.
void AudioSource::stopVoices(AudioBackend* backend) {
  forEachVoice([&](const Voice& v) {
    if (backend) backend->stop(v.id);
  });
  main_ = Voice{};
  oneShots_.clear();
}

void AudioSource::stop() {
  AudioSystem* s = system();
  stopVoices(s ? &s->backend() : nullptr);
  startAt_ = 0;
}

void AudioSource::pause() {
  AudioSystem* s = system();
  const double t = now();
  auto hold = [&](Voice& v) {
    if (v.paused) return;
    // Must come before `paused` is set, since positionAt() then returns the stored position as it
    // is.
    v.position = v.positionAt(t);
    v.since = t;
    v.paused = true;
    if (s) s->backend().setPaused(v.id, true);
  };
  if (main_.clip) hold(main_);
  for (Voice& v : oneShots_) hold(v);
}

void AudioSource::unPause() {
  AudioSystem* s = system();
  const double t = now();
  auto resume = [&](Voice& v) {
    if (!v.paused) return;
    // Moving `since` to now keeps the pause from counting as played: held at t = 5 and resumed at
    // t = 9, the voice would otherwise jump ahead by 4 s at rate 1.
    v.since = t;
    v.paused = false;
    if (s) s->backend().setPaused(v.id, false);
  };
  if (main_.clip) resume(main_);
  for (Voice& v : oneShots_) resume(v);
}

// A voice past its end counts as not playing at once, even before advance() removes its record.
bool AudioSource::isPlaying() const {
  const double t = now();
  bool playing = false;
  forEachVoice([&](const Voice& v) { playing = playing || (!v.paused && !v.endedAt(t)); });
  return playing;
}

bool AudioSource::isPaused() const {
  return main_.clip && main_.paused;
}

// Without a main voice this is the start kept for the next play(). Position 7 in a looping 3 s
// clip reads as 1.
double AudioSource::time() const {
  if (!main_.clip) return startAt_;
  const double t = now();
  if (main_.endedAt(t)) return 0;
  const double p = main_.positionAt(t);
  const double length = main_.clip->length();
  return main_.loop && length > 0 ? std::fmod(p, length) : std::min(p, length);
}

void AudioSource::setTime(double seconds) {
  const double length = main_.clip ? main_.clip->length() : (clip ? clip->length() : 0);
  const double at = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, length);
  // Nothing is sounding to move, so the position waits in startAt_ for play().
  if (!main_.clip || main_.endedAt(now())) {
    startAt_ = at;
    return;
  }
  main_.position = at;
  main_.since = now();
  if (AudioSystem* s = system()) s->backend().seek(main_.id, at);
}

void AudioSource::advance(double t, AudioBackend* backend) {
  // The pitch read now is the one that was in effect since the last frame: a change made during a
  // frame counts from that frame on.
  auto step = [&](Voice& v, bool voiceLoop) {
    v.rate = std::max(0.0f, pitch);
    // Tested with the loop flag of the time just passed, which is replaced only at the end of the
    // step. If `loop` is switched off at position 5 of a 2 s clip, the voice is folded to 1 and
    // plays out its last second instead of being cut.
    if (v.endedAt(t)) {
      if (backend) backend->stop(v.id);
      return false;
    }
    if (!v.paused) {
      v.position = v.positionAt(t);
      v.since = t;
    }
    if (v.loop && v.clip->length() > 0) v.position = std::fmod(v.position, v.clip->length());
    v.loop = voiceLoop;
    return true;
  };
  // One-shots are stepped with loop false, whatever the source's own `loop` says.
  if (main_.clip && !step(main_, loop)) main_ = Voice{};
  std::erase_if(oneShots_, [&](Voice& v) { return !step(v, false); });
}

// Starts the voices on the given backend under their existing ids, from where they have got to.
// start() takes no paused flag, so a held voice is started and then paused.
void AudioSource::restartVoices(AudioBackend& backend, double t) {
  auto restart = [&](Voice& v) {
    VoiceParams params;
    params.pitch = v.rate;
    backend.start(v.id, v.clip, v.positionAt(t), v.loop, params);
    if (v.paused) backend.setPaused(v.id, true);
  };
  if (main_.clip) restart(main_);
  for (Voice& v : oneShots_) restart(v);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

// Voices are dropped, not held, so enabling again starts afresh or not at all.
void AudioSource::onDisable() {
  stop();
}

void AudioSource::playClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume) {
  if (!clip) return;
  SceneObject& o = World::current().createObject("One shot audio");
  o.transform().setPosition(position);
  // `clip` is set only after this, so an onEnable() run while adding finds none and starts
  // nothing. play() comes last because startVoice() takes the gain from the source as it then
  // stands.
  AudioSource& s = o.addComponent<AudioSource>();
  s.temporary_ = true;
  s.clip = clip;
  s.volume = volume;
  s.spatialBlend = 1;
  s.play();
}

namespace {
const RegisterEnum<AudioRolloffMode> rolloffNames({"Logarithmic", "Linear"});
// `pitch` is given no range here; startVoice() and advance() treat values below 0 as 0.
const ComponentClass<AudioSource> registration("AudioSource", [](auto& c) {
  c.field("clip", &AudioSource::clip);
  c.field("volume", &AudioSource::volume, Range::between(0, 1));
  c.field("pitch", &AudioSource::pitch);
  c.field("loop", &AudioSource::loop);
  c.field("mute", &AudioSource::mute);
  c.field("playOnAwake", &AudioSource::playOnAwake);
  c.field("spatialBlend", &AudioSource::spatialBlend);
  c.field("rolloffMode", &AudioSource::rolloffMode);
  c.field("minDistance", &AudioSource::minDistance, Range::atLeast(0));
  c.field("maxDistance", &AudioSource::maxDistance, Range::atLeast(0));
  c.field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
  c.operation("Play", &AudioSource::play);
  c.operation("Stop", &AudioSource::stop);
  c.operation("Pause", &AudioSource::pause);
  c.operation("UnPause", &AudioSource::unPause);
});
}  // namespace

}  // namespace engine
