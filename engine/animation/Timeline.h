#pragma once
// Timeline: a scripted sequence played by a TimelinePlayer. Content: content/animation/*.timeline.json
//
//   {
//     "duration": 70,
//     "markers": [
//       {"time": 1.5, "op": "Activar_Audio"},
//       {"time": 2.0, "target": "Camara", "component": "CamaraEscenaMorir", "op": "Mover_Enemigo"},
//       {"time": 3.0, "target": "Panel", "op": "SetActive", "arg": true}
//     ],
//     "activations": [ {"target": "Intro/Camara", "start": 0, "end": 62} ],
//     "animations": [ {"target": "Enemigo", "clip": "animation/enemigo_entrar.clip.json", "start": 3} ]
//   }
//
// - Targets are paths relative to the player's object ("" or absent: the object itself).
// - A marker without "target" calls its operation on every component of the player's object that has
//   it (like an animation event). With a target it binds like a scene event: "component" names the
//   class whose operation is called on the target, and without it the operation is one of the scene
//   object's own ("SetActive"). "arg" is true/false, a number, a text or {"path": ...}.
// - An activation span keeps its target active from "start" (included) to "end" (excluded) and
//   inactive at other times; several spans on one target combine.
// - An animation track applies "clip" (a key or an inline clip) to its target from "start" on; after
//   a non-looping clip's end its last pose holds. Its clip events reach the target's components.
// - "duration" defaults to the latest marker, span end or track end.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Assets.h"

namespace engine {

struct TimelineMarker {
  double time = 0;
  bool hasTarget = false;  // false: a message to the player's object
  std::string target;      // path relative to the player's object
  std::string component;   // class name; empty: an operation of the scene object
  std::string operation;
  Value arg;
  std::string argPath;  // when arg holds an object: its path relative to the player's object
};

struct TimelineSpan {
  std::string target;
  double start = 0, end = 0;
};

struct TimelineAnimation {
  std::string target;
  std::shared_ptr<AnimationClip> clip;
  double start = 0;
};

class Timeline : public Asset {
 public:
  double duration = 0;                  // seconds; the extent of the items when the file gives none
  std::vector<TimelineMarker> markers;  // sorted by time
  std::vector<TimelineSpan> activations;
  std::vector<TimelineAnimation> animations;

  static std::shared_ptr<Timeline> parse(const DataNode& root, const std::string& file);
  static std::shared_ptr<Timeline> fromText(const std::string& json, const std::string& file);
  // Through the asset cache: "animation/intro.timeline.json" ("animation/intro" works too).
  static std::shared_ptr<Timeline> load(const std::string& key);
};

}  // namespace engine
