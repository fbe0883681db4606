#pragma once
// TimelinePlayer: plays a Timeline (content) plus items of its own set in the scene file, whose
// targets are references rather than paths:
//
//   { "type": "TimelinePlayer", "fields": {
//       "timeline": "animation/intro.timeline.json", "playOnAwake": true, "wrapMode": "None",
//       "markers": [ {"time": 4.0, "event": [ {"target": "#puerta", "component": "IT_DoorAnim", "op": "Abrir"} ]} ],
//       "activations": [ {"target": "#camaraIntro", "start": 0, "end": 62} ],
//       "animations": [ {"target": "#enemigo", "clip": "animation/enemigo_entrar.clip.json", "start": 3} ],
//       "stopped": [ {"target": "#menu", "op": "SetActive", "arg": true} ] } }
//
// While playing, time advances by the scaled frame time in the animation phase. Each frame it first
// sets the activation spans and animation tracks for the new time, then fires the markers and clip
// events passed, in time order (a marker at the time playback started from fires too). At the end:
// Hold keeps the last time and goes on playing; Loop wraps to 0, firing each pass's markers; None
// stops. Setting the time fires no marker between the old and the new time, and sets spans and tracks
// for the new time at once. A disabled player (or one on an inactive object) does not advance.
//
// Operations reachable from scene events: Play, Pause, Resume, Stop, SetTime(float seconds).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {

enum class TimelineWrap { Hold, Loop, None };

struct TimelineEventMarker {
  double time = 0;
  SceneEvent event;
  static void describe(StructFields<TimelineEventMarker>& f);
};
struct TimelineActivation {
  Ref<SceneObject> target;
  double start = 0, end = 0;
  static void describe(StructFields<TimelineActivation>& f);
};
struct TimelineClipTrack {
  Ref<SceneObject> target;
  std::shared_ptr<AnimationClip> clip;
  double start = 0;
  static void describe(StructFields<TimelineClipTrack>& f);
};

class TimelinePlayer : public Component {
 public:
  std::shared_ptr<Timeline> timeline;
  bool playOnAwake = true;
  TimelineWrap wrapMode = TimelineWrap::Hold;
  std::vector<TimelineEventMarker> markers;
  std::vector<TimelineActivation> activations;
  std::vector<TimelineClipTrack> animations;
  // Fired when playback stops: by stop(), or at the end with wrap mode None.
  SceneEvent stopped;

  // From the current time when stopped (0 unless set), resuming when paused; nothing when playing.
  void play();
  void pause();
  void resume();
  // Back to time 0, not playing; fires `stopped` unless it was stopped already. Spans and tracks keep
  // the state they were last given.
  void stop();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }

  double time() const { return time_; }
  // Clamped to [0, duration()]; see the top of this file.
  void setTime(double seconds);
  // The longer of the timeline's duration and the end of the player's own items.
  double duration() const;

  // One frame of `deltaTime` scaled seconds (called by the animation subsystem).
  void advance(float deltaTime);

  void awake() override;
  void onEnable() override;

 private:
  friend class AnimationSystem;
  enum class State { Stopped, Playing, Paused };
  struct Segment {
    double from, to;
    bool includeFrom;
  };
  enum class Source { TimelineMarker, PlayerMarker, ClipEvent };
  struct Firing {
    double at;
    Source source;
    std::size_t index;          // into the markers of its source
    engine::ClipEvent event;    // clip events: a copy, since receivers may change the tracks
    Ref<SceneObject> receiver;  // clip events: the track's target
  };

  void ensureBound();
  void resolveTargets();
  SceneObject* resolve(const std::string& path) const;
  void evaluate(double t);
  void collect(const Segment& s, std::vector<Firing>& out) const;
  void fire(const Firing& f, const Timeline* played);
  void fireMarker(const TimelineMarker& m, std::size_t index);
  std::string describe() const;

  std::shared_ptr<Timeline> bound_;
  std::vector<Ref<SceneObject>> markerTargets_, spanTargets_, trackTargets_;
  State state_ = State::Stopped;
  double time_ = 0;
  bool fresh_ = true;  // markers at time_ itself still fire
  int jumps_ = 0;      // counts set-time and stop calls, so that a marker doing one ends the frame's firing
  bool inSystem_ = false;
};

}  // namespace engine
