#pragma once
// AnimationClip: keyed curves on the local pose and activation of an object and its descendants,
// plus events that call operations by name. Content: content/animation/*.clip.json
//
//   {
//     "length": 1.0, "loop": false,
//     "curves": [
//       { "path": "Hinge/Door", "property": "rotation", "interpolation": "tangent",
//         "keys": [ {"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 90, 0], "in": [0, 0, 0]} ] },
//       { "path": "", "property": "position",
//         "keys": [ {"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [0, 1, 0]} ] },
//       { "path": "Light", "property": "active", "keys": [ {"t": 0, "value": false}, {"t": 0.5, "value": true} ] }
//     ],
//     "events": [ {"t": 0.5, "op": "Activar_Audio"}, {"t": 0.9, "op": "Abrir", "arg": 2} ]
//   }
//
// - `path` is relative to the animated object ("" or absent: the object itself).
// - `property`: "position", "rotation", "scale" (local) or "active". Rotation keys are Euler degrees
//   (3 numbers, interpolated as angles, so a key of 360 turns a full circle) or quaternions x, y, z, w
//   (4 numbers, interpolated along the shorter arc). Activation is stepped: the last key at or before
//   the time holds.
// - Interpolation is "linear" (default) or "tangent" (cubic Hermite) for the whole curve; a key's own
//   "interpolation" overrides it for the segment that starts at that key. Tangents "in" and "out" are
//   slopes in value units per second (0 when absent: the curve flattens at that key); "tangent" sets
//   both.
// - `length` defaults to the time of the last key or event (1 s for a clip with no extent).
// - An event's optional "arg" is true/false, a number, a text or {"path": "Hinge"} (an object relative
//   to the animated object). The event calls the operation on every component of the animated object
//   that has it; none having it is logged as a warning.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Assets.h"

namespace engine {

class SceneObject;

enum class ClipProperty { Position, Rotation, Scale, Active };

struct ClipKey {
  float time = 0;  // seconds
  Vec4 value{0};   // position/scale xyz, Euler xyz, quaternion xyzw, or activation 0/1 in x
  Vec4 inSlope{0};
  Vec4 outSlope{0};
  bool hermite = false;  // the segment from this key to the next
};

struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::Position;
  bool euler = false;         // rotation keys are Euler degrees
  std::vector<ClipKey> keys;  // sorted by time, at least one

  // Raw value at `time` (seconds, already wrapped or clamped into the clip); a quaternion comes back
  // normalised as x, y, z, w.
  Vec4 sample(float time) const;
  // Rotation curves only.
  Quat sampleRotation(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string operation;
  Value arg;            // empty when the event has none
  std::string argPath;  // set when the argument names an object relative to the animated object
};

class AnimationClip : public Asset {
 public:
  float length = 1;  // seconds, > 0
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time

  // `file` names the content in error messages.
  static std::shared_ptr<AnimationClip> parse(const DataNode& root, const std::string& file);
  static std::shared_ptr<AnimationClip> fromText(const std::string& json, const std::string& file);
  // Through the asset cache: "animation/puerta_abrir.clip.json" ("animation/puerta_abrir" works too).
  static std::shared_ptr<AnimationClip> load(const std::string& key);

  // Clip time for an unwrapped playing time: wrapped into [0, length) when looping, else clamped.
  float clipTime(double playingTime, bool looping) const;

  // Calls `fn` for each event the clip passes while its unwrapped playing time moves from `from` to
  // `to` (from <= to): an event at time e of loop pass k sits at k * length + e and counts when it is
  // after `from` (or at it, with includeFrom) and at or before `to`. A non-looping clip has one pass.
  // `fn` also receives that unwrapped time; calls come in order of it.
  void forEachEventBetween(double from, double to, bool includeFrom, bool looping,
                           const std::function<void(const ClipEvent&, double at)>& fn) const;

  // Writes the clip's pose at clip time `time` onto `root` and its descendants (tools, timelines).
  void applyTo(SceneObject& root, float time) const;
};

}  // namespace engine
