#pragma once
// AnimatorController: the state machine an Animator runs. Content: content/animation/*.controller.json
//
//   {
//     "parameters": [ {"name": "Abierta", "type": "int", "default": 0}, {"name": "Abrir", "type": "trigger"} ],
//     "layers": [ {
//       "name": "Base", "weight": 1, "defaultState": "Cerrada",
//       "states": [
//         { "name": "Cerrada", "clip": "animation/puerta_cerrada.clip.json",
//           "transitions": [ {"to": "Abierta", "duration": 0.25,
//                             "conditions": [ {"parameter": "Abierta", "mode": "equals", "threshold": 1} ]} ] },
//         { "name": "Abierta", "clip": { "length": 1, "curves": [ ... ] }, "speed": 1, "loop": false }
//       ],
//       "anyState": [ {"to": "Cerrada", "conditions": [ {"parameter": "Abrir", "mode": "if"} ]} ]
//     } ]
//   }
//
// - Parameter types: "float", "int", "bool", "trigger"; "default" is 0 / false when absent.
// - A controller with a single layer may put "states", "defaultState" and "anyState" at the top level.
// - A state's "clip" is a clip key, an inline clip, or absent (an empty state that lasts 1 s and moves
//   nothing). "loop" defaults to the clip's own; "speed" to 1. "defaultState" to the first state.
// - Transitions: "to"; "conditions", all of which must hold; "exitTime" (normalized time of the source
//   state; giving it implies "hasExitTime": true); "duration" in seconds or "normalizedDuration" as a
//   share of the source state's length (0 when neither: a cut); "offset", the normalized time the
//   destination starts at. A transition needs a condition or an exit time. Any-state transitions are
//   checked first, and skip the state they lead to unless "canTransitionToSelf" is true.
// - Condition modes: "greater", "less" (float, int), "equals", "notEqual" (int, float), "if" (bool,
//   trigger), "ifNot" (bool); numeric modes need "threshold".
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Assets.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct TransitionCondition {
  int parameter = 0;  // index into AnimatorController::parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int destination = 0;  // state index in the same layer
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // seconds, or a share of the source length when normalizedDuration
  bool normalizedDuration = false;
  float offset = 0;                  // normalized start time of the destination
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<AnimationClip> clip;  // null: an empty state
  float speed = 1;
  bool loop = false;
  std::vector<AnimatorTransition> transitions;
  // Seconds of one pass at speed 1.
  float length() const { return clip ? clip->length : 1.0f; }
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;  // the first layer always counts fully
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  int findState(const std::string& name) const;  // -1 when absent
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;  // at least one

  int findParameter(const std::string& name) const;  // -1 when absent
  int findLayer(const std::string& name) const;

  static std::shared_ptr<AnimatorController> parse(const DataNode& root, const std::string& file);
  static std::shared_ptr<AnimatorController> fromText(const std::string& json, const std::string& file);
  // Through the asset cache: "animation/puerta.controller.json" ("animation/puerta" works too).
  static std::shared_ptr<AnimatorController> load(const std::string& key);

 private:
  std::unordered_map<std::string, int> parameterIndex_;
};

}  // namespace engine
