/*
 * Plays a Timeline together with the markers, activations and clip tracks set on the player
 * itself. Each advance() splits the elapsed time into segments, moves the clock, applies the state
 * at the new time with evaluate(), gathers what the segments crossed with collect(), and then
 * fires it in order. Targets are resolved into lists parallel to the bound timeline's, so
 * ensureBound() has to run before those lists are used. fresh_ makes the next segment include its
 * starting instant, and jumps_ counts stops and seeks so that a running advance() notices one made
 * by a receiver.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ComponentMessage.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void TimelineEventMarker::describe(StructFields<TimelineEventMarker>& f) {
  f.field("time", &TimelineEventMarker::time);
  f.field("event", &TimelineEventMarker::event);
}
void TimelineActivation::describe(StructFields<TimelineActivation>& f) {
  f.field("target", &TimelineActivation::target);
  f.field("start", &TimelineActivation::start);
  f.field("end", &TimelineActivation::end);
}
void TimelineClipTrack::describe(StructFields<TimelineClipTrack>& f) {
  f.field("target", &TimelineClipTrack::target);
  f.field("clip", &TimelineClipTrack::clip);
  f.field("start", &TimelineClipTrack::start);
}

std::string TimelinePlayer::describe() const { return "TimelinePlayer on \"" + object().path() + "\""; }

SceneObject* TimelinePlayer::resolve(const std::string& path) const {
  // An empty path means the player's own object; a path that leads nowhere gives null.
  if (path.empty()) return &object();
  Transform* t = transform().find(path);
  return t ? &t->object() : nullptr;
}

void TimelinePlayer::ensureBound() {
  // Compares pointers, so assigning another timeline rebinds at the next call, while editing the
  // bound one in place does not.
  if (timeline == bound_) return;
  bound_ = timeline;
  resolveTargets();
}

void TimelinePlayer::resolveTargets() {
  markerTargets_.clear();
  spanTargets_.clear();
  trackTargets_.clear();
  if (!bound_) return;
  auto find = [this](const std::string& path) {
    SceneObject* o = resolve(path);
    if (!o) log::warning(describe() + ": no object at \"" + path + "\" for timeline \"" + bound_->key() + "\"");
    return Ref<SceneObject>(o);
  };
  // Markers without a target get an empty reference so that indexes keep matching the timeline's
  // markers. A failed lookup also leaves an empty entry.
  for (const TimelineMarker& m : bound_->markers)
    markerTargets_.push_back(m.hasTarget ? find(m.target) : Ref<SceneObject>());
  for (const TimelineSpan& s : bound_->activations) spanTargets_.push_back(find(s.target));
  for (const TimelineAnimation& a : bound_->animations) trackTargets_.push_back(find(a.target));
}

// The player's own items can lengthen the timeline but never shorten it: a 5 s timeline with a
// player marker at 7 lasts 7 s. Looping clips count only up to their start.
double TimelinePlayer::duration() const {
  const Timeline* t = timeline.get();
  double d = t ? t->duration : 0;
  for (const TimelineEventMarker& m : markers) d = std::max(d, m.time);
  for (const TimelineActivation& a : activations) d = std::max(d, a.end);
  for (const TimelineClipTrack& a : animations)
    if (a.clip) d = std::max(d, a.start + (a.clip->loop ? 0.0 : a.clip->length));
  return d;
}

// ---- playback control ----

void TimelinePlayer::play() {
  ensureBound();
  // Under Hold the state is still Playing after the end is reached, so play() does not restart it;
  // stop() or setTime() is needed first.
  if (state_ == State::Playing) return;
  if (state_ == State::Stopped) {
    // Objects may have appeared since the timeline was bound.
    resolveTargets();
    // Lets markers at the starting instant fire. time_ is left alone, so a setTime() made while
    // stopped chooses where playback begins.
    fresh_ = true;
  }
  state_ = State::Playing;
}

void TimelinePlayer::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void TimelinePlayer::resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void TimelinePlayer::stop() {
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  // Only the clock is reset. Nothing is evaluated, so objects keep the pose and active state they
  // had last.
  time_ = 0;
  fresh_ = true;
  ++jumps_;
  // Invoked last, when the player is fully stopped, so a listener may call play() straight away.
  stopped.invoke();
}

void TimelinePlayer::setTime(double seconds) {
  ensureBound();
  const double d = duration();
  // std::clamp would pass NaN through, and an infinite time also falls back to 0.
  if (!std::isfinite(seconds)) seconds = 0;
  time_ = std::clamp(seconds, 0.0, d);
  // Markers that were jumped over do not fire, but one exactly at the new time does on the next
  // advance(). The playback state is unchanged.
  fresh_ = true;
  ++jumps_;
  evaluate(time_);
}

void TimelinePlayer::awake() {
  ensureBound();
  if (playOnAwake) play();
}

void TimelinePlayer::onEnable() {
  // Disabling does not matter here: while inSystem_ is set, enabling again must not add the player
  // a second time.
  if (inSystem_) return;
  if (auto* system = world().subsystem<AnimationSystem>()) system->add(*this);
}

// ---- evaluation ----

void TimelinePlayer::evaluate(double t) {
  // Activation: a target is active while any of its spans covers t. Each target is decided once, at
  // its first span, looking at all the spans that name it.
  struct Span {
    SceneObject* target;
    double start, end;
  };
  // Timeline and player spans go into one list, so spans from both sources on the same target
  // combine. Targets that no longer exist are left out.
  std::vector<Span> spans;
  if (bound_)
    for (std::size_t i = 0; i < bound_->activations.size(); ++i)
      if (SceneObject* o = spanTargets_[i].get())
        spans.push_back({o, bound_->activations[i].start, bound_->activations[i].end});
  for (const TimelineActivation& a : activations)
    if (SceneObject* o = a.target.get()) spans.push_back({o, a.start, a.end});
  for (std::size_t i = 0; i < spans.size(); ++i) {
    bool decided = false;
    for (std::size_t k = 0; k < i && !decided; ++k) decided = spans[k].target == spans[i].target;
    if (decided) continue;
    bool active = false;
    // Earlier spans need no look, as one naming this target would have decided it. With spans 0 to
    // 2 and 5 to 8, the target is inactive at 2 and active at 5. A span ending at the duration is
    // already over when the player holds there.
    for (std::size_t k = i; k < spans.size(); ++k)
      if (spans[k].target == spans[i].target && t >= spans[k].start && t < spans[k].end) active = true;
    // Compared with the object's own flag, so setActive() runs only on a change and not on every
    // frame.
    if (spans[i].target->activeSelf() != active) spans[i].target->setActive(active);
  }

  auto applyTrack = [t](SceneObject* target, const AnimationClip* clip, double start) {
    // Before its start a track leaves the target untouched, so seeking back does not undo a pose
    // already applied.
    if (!target || !clip || t < start) return;
    clip->applyTo(*target, clip->clipTime(t - start, clip->loop));
  };
  // Timeline tracks are applied first, then the player's own, so the later one wins where both
  // write the same property.
  if (bound_)
    for (std::size_t i = 0; i < bound_->animations.size(); ++i)
      applyTrack(trackTargets_[i].get(), bound_->animations[i].clip.get(), bound_->animations[i].start);
  for (const TimelineClipTrack& a : animations) applyTrack(a.target.get(), a.clip.get(), a.start);
}

void TimelinePlayer::collect(const Segment& s, std::vector<Firing>& out) const {
  // The window excludes its start and includes its end, so a marker at 1.0 fires in the segment
  // 0.9 to 1.0 and not again in 1.0 to 1.1. includeFrom is what lets a marker at 0 fire at all.
  auto inWindow = [&s](double at) { return (at > s.from || (s.includeFrom && at == s.from)) && at <= s.to; };
  const std::size_t first = out.size();
  if (bound_)
    for (std::size_t i = 0; i < bound_->markers.size(); ++i)
      if (inWindow(bound_->markers[i].time))
        out.push_back({bound_->markers[i].time, Source::TimelineMarker, i, {}, {}});
  for (std::size_t i = 0; i < markers.size(); ++i)
    if (inWindow(markers[i].time)) out.push_back({markers[i].time, Source::PlayerMarker, i, {}, {}});

  auto trackEvents = [&](const AnimationClip* clip, double start, const Ref<SceneObject>& target) {
    if (!clip || clip->events.empty() || s.to < start) return;
    // A segment that begins before the track includes the track's first instant. One that begins
    // exactly at it does not (the segment that ended there fired it), unless playback starts there.
    const bool entering = s.from < start;
    // Times are passed relative to the track. For a track starting at 3, the segment 2.9 to 3.1
    // becomes 0 to 0.1 with its start included.
    clip->forEachEventBetween(std::max(0.0, s.from - start), s.to - start, entering || s.includeFrom, clip->loop,
                              [&](const ClipEvent& e, double at) {
                                out.push_back({start + at, Source::ClipEvent, 0, e, target});
                              });
  };
  if (bound_)
    for (std::size_t i = 0; i < bound_->animations.size(); ++i)
      trackEvents(bound_->animations[i].clip.get(), bound_->animations[i].start, trackTargets_[i]);
  for (const TimelineClipTrack& a : animations) trackEvents(a.clip.get(), a.start, a.target);

  // Sorts only what this segment added: after a loop, a marker at 0.1 must stay behind one at 9.9
  // from the pass before. Ties keep timeline markers first, then player markers, then clip events.
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                   [](const Firing& a, const Firing& b) { return a.at < b.at; });
}

void TimelinePlayer::fireMarker(const TimelineMarker& m, std::size_t index) {
  Value arg = m.arg;
  // The object is looked up at each firing, relative to the player, and the argument is a null
  // reference if the path finds nothing.
  if (std::holds_alternative<Ref<Object>>(arg)) arg = Ref<Object>(resolve(m.argPath));
  const std::string sender = describe() + ", marker \"" + m.operation + "\"";
  if (!m.hasTarget) {
    sendToComponents(object(), m.operation, arg, sender);
    return;
  }
  SceneObject* target = index < markerTargets_.size() ? markerTargets_[index].get() : nullptr;
  if (!target) {
    log::warning(sender + ": its target \"" + m.target + "\" is gone");
    return;
  }
  if (m.component.empty()) {
    if (const OperationInfo* op = Registry::sceneObjectClass().operation(m.operation)) op->call(*target, arg);
    return;
  }
  const ClassInfo* cls = Registry::find(m.component);
  // Only the first component of the class, or of one derived from it, is called.
  for (const auto& c : target->components()) {
    if (!cls || !c->classInfo() || !c->classInfo()->derivesFrom(*cls)) continue;
    if (const OperationInfo* op = cls->operation(m.operation)) op->call(*c, arg);
    return;
  }
  log::warning(sender + ": \"" + target->path() + "\" has no " + m.component);
}

void TimelinePlayer::fire(const Firing& f, const Timeline* played) {
  switch (f.source) {
    case Source::TimelineMarker:
      // The index belongs to the timeline it was collected from. A receiver can cause a rebind,
      // even through play() during playback, and the remaining markers of the old timeline are
      // then dropped.
      if (played && played == bound_.get() && f.index < played->markers.size())
        fireMarker(played->markers[f.index], f.index);
      break;
    case Source::PlayerMarker:
      if (f.index < markers.size()) markers[f.index].event.invoke();
      break;
    case Source::ClipEvent:
      if (SceneObject* receiver = f.receiver.get()) {
        Value arg = f.event.arg;
        if (std::holds_alternative<Ref<Object>>(arg)) {
          // Unlike a marker's argument, this path is relative to the object receiving the clip
          // event, not to the player.
          Transform* t = f.event.argPath.empty() ? &receiver->transform() : receiver->transform().find(f.event.argPath);
          arg = Ref<Object>(t ? &t->object() : nullptr);
        }
        sendToComponents(*receiver, f.event.operation, arg, describe() + ", clip event \"" + f.event.operation + "\"");
      }
      break;
  }
}

void TimelinePlayer::advance(float deltaTime) {
  // The negated comparison also turns away NaN.
  if (state_ != State::Playing || !(deltaTime > 0)) return;
  ensureBound();
  // With nothing to play the clock stands still, so an empty player does not reach its end and
  // stop.
  if (!bound_ && markers.empty() && activations.empty() && animations.empty()) return;

  const double d = duration();
  const double from = time_;
  const double to = time_ + deltaTime;
  std::vector<Segment> segments;
  bool ended = false;
  // A zero duration must not get in here, as the loop below would never finish; it is handled as
  // reaching the end.
  if (wrapMode == TimelineWrap::Loop && d > 0) {
    if (to < d) {
      segments.push_back({from, to, fresh_});
      time_ = to;
    } else {
      // The rest of this pass, whole passes the frame covers, then the start of the pass it ends in.
      segments.push_back({from, d, fresh_});
      double rest = to - d;
      // With d = 10, from = 9.5 and a step of 21, to is 30.5: the segments are 9.5 to 10, twice 0
      // to 10, then 0 to 0.5. Landing exactly on d adds a segment 0 to 0, which fires the markers
      // at 0 once.
      while (rest >= d) {
        segments.push_back({0, d, true});
        rest -= d;
      }
      segments.push_back({0, rest, true});
      time_ = rest;
    }
  } else if (to >= d) {
    // While holding, later frames produce the segment d to d without its start, so markers at the
    // end do not fire again.
    segments.push_back({from, d, fresh_});
    time_ = d;
    ended = true;
  } else {
    segments.push_back({from, to, fresh_});
    time_ = to;
  }
  // Cleared before anything fires, so that a stop() or setTime() from a receiver can set it again
  // for the next frame.
  fresh_ = false;

  // Applied before firing, so receivers see the scene at the new time and a seek made by one of
  // them is not overwritten.
  evaluate(time_);

  // Everything is gathered before the first call, because receivers may change the player's lists.
  std::vector<Firing> firing;
  for (const Segment& s : segments) collect(s, firing);
  const std::shared_ptr<Timeline> played = bound_;  // kept alive while its markers fire
  // The state alone would not show a receiver calling stop() and then play(), which leaves it
  // Playing; the counter does.
  const int jumps = jumps_;
  for (const Firing& f : firing) {
    fire(f, played.get());
    // A receiver that moved or stopped playback ends the firing: what is left was jumped over. A pause
    // does not: resuming goes on from the time already reached, so the rest of the frame fires now.
    if (jumps_ != jumps) break;
  }
  // If a receiver paused playback at the end, the stop waits: after resume() the next advance()
  // reaches the end again and stops then.
  if (ended && wrapMode == TimelineWrap::None && jumps_ == jumps && state_ == State::Playing) stop();
}

namespace {
// The names carry no values, so their order has to follow that of the enumerators.
[[maybe_unused]] const RegisterEnum<TimelineWrap> wrapNames({"Hold", "Loop", "None"});

[[maybe_unused]] const ComponentClass<TimelinePlayer> registration("TimelinePlayer", [](auto& c) {
  c.field("timeline", &TimelinePlayer::timeline);
  c.field("playOnAwake", &TimelinePlayer::playOnAwake);
  c.field("wrapMode", &TimelinePlayer::wrapMode);
  c.field("markers", &TimelinePlayer::markers);
  c.field("activations", &TimelinePlayer::activations);
  c.field("animations", &TimelinePlayer::animations);
  c.field("stopped", &TimelinePlayer::stopped);
  c.operation("Play", &TimelinePlayer::play);
  c.operation("Pause", &TimelinePlayer::pause);
  c.operation("Resume", &TimelinePlayer::resume);
  c.operation("Stop", &TimelinePlayer::stop);
  // Adapted by a lambda because the operation's argument is a float while setTime() takes a
  // double.
  c.operation("SetTime", ArgKind::Float,
              [](TimelinePlayer& p, const Value& v) { p.setTime(detail::ArgTraits<float>::from(v)); });
});
}  // namespace

}  // namespace engine
