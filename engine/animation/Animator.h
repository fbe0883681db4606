#pragma once
// Animator: runs an AnimatorController on its object. Each frame (the animation phase, after updates,
// routines and delayed calls) it advances every layer's state by the scaled frame time times `speed`
// and the state's speed, takes at most one transition per layer, writes the blended pose of the
// states' clips onto the object and its descendants, and fires the clip events passed.
//
// Pose: every property that some clip of the controller animates is written every frame. A property
// the playing states do not animate goes back to its default, the value it had when the animator
// bound its controller (on waking, or on the first frame after `controller` was set). Transitions blend
// the two states' poses over their duration; later layers blend over earlier ones by their weight.
//
// Events fire once per pass of their state's clip: a frame that steps over an event fires it, and a
// looping state fires it once for every loop pass the frame covered. An event calls its operation on
// every component of this object that has it; none having it is logged as a warning.
//
// A disabled animator (or one on an inactive object) advances nothing: states, times, transitions and
// pose stay as they are; parameters can still be set and take effect once it runs again.
//
// Operations reachable from scene events: SetTrigger(text), ResetTrigger(text), Play(text: a state
// name, from its start unless it is already playing) and Rebind(). Bool, int and float parameters take
// a name and a value, which a single-argument binding cannot carry; a component sets those.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;          // empty when there is no such state (no controller, not in transition)
  int nameHash = 0;          // Animator::stringToHash(name); 0 when there is none
  float normalizedTime = 0;  // passes completed plus the share of the current one
  float length = 0;          // seconds of one pass at speed 1
  float speed = 1;           // the state's own speed
  bool loop = false;
  bool isName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies the frame time of every layer

  // Keeps the state's time when it is already the current state (and no transition runs); otherwise
  // the state starts from 0.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // Jumps to a state at once, ending any transition. `layer` -1: the first layer that has the state.
  // An unknown state name is logged as a warning and changes nothing.
  void play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
  // Starts a transition of `durationSeconds` to the state, from its start. A transition already
  // running is completed at once first.
  void crossFade(const std::string& stateName, float durationSeconds, int layer = -1);

  // Parameters by name. An unknown name, or one of another type, is logged as a warning (once per
  // name) and ignored; its getter reads 0 / false.
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  // A trigger stays set until a transition that tests it is taken (which clears it) or it is reset.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);

  int layerCount() const;
  AnimatorStateInfo currentState(int layer = 0) const;
  // The state being moved to during a transition; an empty info otherwise.
  AnimatorStateInfo nextState(int layer = 0) const;
  bool isInTransition(int layer = 0) const;

  // Back to the default pose (written at once), the default state of every layer from its start and
  // the parameters' defaults; animated paths are looked up again.
  void rebind();

  static int stringToHash(const std::string& name);

  // One frame of `deltaTime` scaled seconds (called by the animation subsystem).
  void advance(float deltaTime);

  void awake() override;
  void onEnable() override;

 private:
  friend class AnimationSystem;

  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    float active = 1;
  };
  struct Binding {
    std::string path;
    Ref<SceneObject> target;
    bool position = false, rotation = false, scale = false, active = false;
    Pose defaults;
  };
  struct StatePlay {
    int state = -1;
    double time = 0;          // clip seconds, unwrapped
    double previousTime = 0;  // before the last advance
    bool fresh = true;        // events at the start time still fire
  };
  struct LayerPlay {
    StatePlay current, next;
    bool inTransition = false;
    float elapsed = 0, duration = 0;  // seconds
  };
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  void ensureBound();
  void bind();
  void resetStates();
  SceneObject* resolve(const std::string& path) const;
  static Pose capture(const SceneObject& o);
  const AnimatorLayer* layerAt(int layer, const char* what) const;
  bool locate(const std::string& stateName, int layer, int& layerOut, int& stateOut);
  ParameterValue* parameter(const std::string& name, ParameterType type) const;
  void warnOnce(const std::string& key, const std::string& text) const;
  std::string describe() const;
  AnimatorStateInfo info(int layer, const StatePlay& play) const;

  void advanceState(int layer, StatePlay& play, double step);
  bool exitReached(const StatePlay& play, const AnimatorState& state, float exitTime) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  void startTransition(int layer, const AnimatorTransition& t);
  void takeTransitions(int layer);
  void applyState(int layer, const StatePlay& play, std::vector<Pose>& pose) const;
  static void blendInto(std::vector<Pose>& a, const std::vector<Pose>& b, float w);
  void samplePose();
  void writePose(const std::vector<Pose>& pose);
  void fireEvents();

  std::shared_ptr<AnimatorController> bound_;  // the controller the runtime below was built for
  std::vector<ParameterValue> parameters_;
  std::vector<LayerPlay> layers_;
  std::vector<Binding> bindings_;
  std::vector<int> stateOffset_;                // first entry of a layer's states in curveTargets_
  std::vector<std::vector<int>> curveTargets_;  // per state: the binding of each clip curve, or -1
  std::vector<Pose> pose_, scratchA_, scratchB_;
  std::vector<ClipEvent> pendingEvents_;
  mutable std::set<std::string> warned_;
  bool inSystem_ = false;  // listed by the animation subsystem
};

}  // namespace engine
