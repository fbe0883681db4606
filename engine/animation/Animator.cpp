/*
 * Plays a controller's state machine and turns it into transforms, active flags and event calls on
 * scene objects. Public calls that read or change states or parameters pass through ensureBound
 * first, because the indices in layers_, parameters_ and curveTargets_ have meaning only for the
 * controller held in bound_. A frame enters at advance: it moves the clocks of each layer,
 * finishes a running transition or looks for a new one, samples the layers from first to last into
 * pose_, writes that pose, and sends the collected events last. Calls such as play, crossFade and
 * setTrigger only change playback data, so their effect shows at the next advance.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ComponentMessage.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Linear mix without clamping: from 2 to 6 with w 0.25 gives 3. Keeping w within 0 to 1 is up to
// the callers.
Vec3 mixVec(const Vec3& a, const Vec3& b, float w) { return a + (b - a) * w; }

}  // namespace

int Animator::stringToHash(const std::string& name) {
  // FNV-1a, 32 bits: stable across runs and builds, so hashes may be stored in content.
  std::uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps values above 127 from being sign-extended into the upper
  // bits, which would make the hash depend on the platform's char type.
  for (unsigned char ch : name) {
    // FNV-1a mixes the byte in before multiplying; swapping the two steps gives other hashes and
    // breaks any that were stored.
    h ^= ch;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// ---- binding ----

std::string Animator::describe() const { return "Animator on \"" + object().path() + "\""; }

// insert reports true only for a key not seen before. warned_ is not cleared when a controller is
// bound, so a key stays silent for the animator's whole life; it is mutable so that const getters
// can warn.
void Animator::warnOnce(const std::string& key, const std::string& text) const {
  if (warned_.insert(key).second) log::warning(describe() + ": " + text);
}

// An empty path means the animator's own object. Null means nothing was found, and the callers
// must handle that.
SceneObject* Animator::resolve(const std::string& path) const {
  if (path.empty()) return &object();
  Transform* t = transform().find(path);
  return t ? &t->object() : nullptr;
}

// The active flag becomes 1 or 0 so that it can be blended like the other values; writePose turns
// it back into a flag by comparing with 0.5.
Animator::Pose Animator::capture(const SceneObject& o) {
  const Transform& t = o.transform();
  return {t.localPosition(), t.localRotation(), t.localScale(), o.activeSelf() ? 1.0f : 0.0f};
}

void Animator::ensureBound() {
  // Compares pointers, not contents: a controller edited in place keeps the old tables, while
  // assigning another one rebuilds them at the next call.
  if (controller != bound_) bind();
}

// Makes one Binding per distinct path across all clips and one target list per state. The lists of
// all layers lie end to end in curveTargets_, so layers and states must be walked here in the same
// order as in rebind.
void Animator::bind() {
  bound_ = controller;
  bindings_.clear();
  stateOffset_.clear();
  curveTargets_.clear();
  pendingEvents_.clear();
  if (!bound_) {
    parameters_.clear();
    layers_.clear();
    return;
  }
  for (const AnimatorLayer& layer : bound_->layers) {
    // With three states in layer 0 and two in layer 1 the offsets are 0 and 3, so state 1 of layer
    // 1 has its list at entry 4.
    stateOffset_.push_back(static_cast<int>(curveTargets_.size()));
    for (const AnimatorState& state : layer.states) {
      std::vector<int> targets;
      if (state.clip) {
        for (const ClipCurve& curve : state.clip->curves) {
          int index = -1;
          // Curves with the same path share a binding, so position and rotation curves for one
          // object have a single default pose and a single write per frame.
          for (std::size_t b = 0; b < bindings_.size(); ++b)
            if (bindings_[b].path == curve.path) index = static_cast<int>(b);
          if (index < 0) {
            Binding b;
            b.path = curve.path;
            SceneObject* target = resolve(curve.path);
            if (!target) warnOnce("path:" + curve.path, "no object at \"" + curve.path + "\" to animate");
            b.target = Ref<SceneObject>(target);
            // The defaults are read before this controller has written anything. A controller set
            // during play therefore takes the pose left by the previous one as its default.
            if (target) b.defaults = capture(*target);
            index = static_cast<int>(bindings_.size());
            bindings_.push_back(std::move(b));
          }
          // The flags collect what any clip animates at this path, and writePose leaves all other
          // properties alone. They are set even without a target, so that rebind can find one
          // later.
          Binding& b = bindings_[index];
          switch (curve.property) {
            case ClipProperty::Position:
              b.position = true;
              break;
            case ClipProperty::Rotation:
              b.rotation = true;
              break;
            case ClipProperty::Scale:
              b.scale = true;
              break;
            case ClipProperty::Active:
              b.active = true;
              break;
          }
          // A curve without a target still gets an entry, because applyState pairs targets[c] with
          // curves[c].
          targets.push_back(b.target ? index : -1);
        }
      }
      // A state without a clip adds an empty list; skipping it would shift the entries of every
      // state after it.
      curveTargets_.push_back(std::move(targets));
    }
  }
  pose_.assign(bindings_.size(), Pose{});
  scratchA_ = pose_;
  scratchB_ = pose_;
  resetStates();
}

// Needs a non-null bound_, which both callers check. Fresh LayerPlay values also drop running
// transitions and put each clock at 0 with the start time counted as new, so events there can fire
// again.
void Animator::resetStates() {
  parameters_.assign(bound_->parameters.size(), ParameterValue{});
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    const AnimatorParameter& p = bound_->parameters[i];
    parameters_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
  }
  layers_.assign(bound_->layers.size(), LayerPlay{});
  for (std::size_t l = 0; l < layers_.size(); ++l) layers_[l].current.state = bound_->layers[l].defaultState;
}

void Animator::rebind() {
  // A controller that changed gets a full bind, which already starts from defaults and fresh
  // lookups; with no controller there is nothing to restore.
  if (controller != bound_ || !bound_) {
    ensureBound();
    return;
  }
  // Restore the default pose first, then look the paths up again: an object that now answers a path
  // for the first time contributes its current pose as its default.
  for (Binding& b : bindings_) {
    if (SceneObject* o = b.target.get()) {
      const Pose& all = b.defaults;
      if (b.position) o->transform().setLocalPosition(all.position);
      if (b.rotation) o->transform().setLocalRotation(all.rotation);
      if (b.scale) o->transform().setLocalScale(all.scale);
      if (b.active && o->activeSelf() != (all.active > 0.5f)) o->setActive(all.active > 0.5f);
    }
  }
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    SceneObject* now = resolve(b.path);
    // An object that still answers its path keeps its first defaults. Only a different object has
    // its pose captured, and a path that no longer resolves leaves an empty target.
    if (now != b.target.get()) {
      b.target = Ref<SceneObject>(now);
      if (now) b.defaults = capture(*now);
    }
  }
  // Curves whose path did not resolve at bind time may resolve now.
  int slot = 0;
  for (const AnimatorLayer& layer : bound_->layers)
    for (const AnimatorState& state : layer.states) {
      // slot moves on before the clip test below, so states without a clip use up their entry just
      // as they did in bind.
      std::vector<int>& targets = curveTargets_[slot++];
      if (!state.clip) continue;
      for (std::size_t c = 0; c < state.clip->curves.size(); ++c) {
        int index = -1;
        for (std::size_t b = 0; b < bindings_.size(); ++b)
          if (bindings_[b].path == state.clip->curves[c].path) index = static_cast<int>(b);
        targets[c] = (index >= 0 && bindings_[index].target) ? index : -1;
      }
    }
  pose_.assign(bindings_.size(), Pose{});
  // Events collected before the reset belong to playback that no longer exists. A rebind called by
  // an event receiver does not stop the events already being sent, since fireEvents works on its
  // own list.
  pendingEvents_.clear();
  resetStates();
}

void Animator::awake() { ensureBound(); }

void Animator::onEnable() {
  // The mark stays set after disabling until the subsystem drops the entry, so switching off and
  // on again within a frame does not list the animator twice and advance it twice.
  if (inSystem_) return;
  if (auto* system = world().subsystem<AnimationSystem>()) system->add(*this);
}

// ---- states ----

const AnimatorLayer* Animator::layerAt(int layer, const char* what) const {
  // The getters are const but may be the first call after `controller` was set, so the tables have
  // to be built here before the layer number is checked.
  const_cast<Animator*>(this)->ensureBound();
  if (!bound_) {
    // The key "controller" is shared with locate and parameter, so an animator without a
    // controller warns once in total, with the text of whichever call came first.
    warnOnce("controller", std::string("has no controller (") + what + ")");
    return nullptr;
  }
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    warnOnce(std::string("layer:") + std::to_string(layer), "no layer " + std::to_string(layer));
    return nullptr;
  }
  return &bound_->layers[layer];
}

bool Animator::locate(const std::string& stateName, int layer, int& layerOut, int& stateOut) {
  ensureBound();
  if (!bound_) {
    warnOnce("controller", "has no controller to play \"" + stateName + "\"");
    return false;
  }
  for (int l = 0; l < static_cast<int>(bound_->layers.size()); ++l) {
    // A negative layer searches all layers in order and takes the first match; otherwise only the
    // given layer is searched, and a number out of range simply matches none. On failure the
    // outputs stay untouched.
    if (layer >= 0 && l != layer) continue;
    const int s = bound_->layers[l].findState(stateName);
    if (s >= 0) {
      layerOut = l;
      stateOut = s;
      return true;
    }
  }
  // Logged on every failed call, unlike the warnings that go through warnOnce.
  log::warning(describe() + ": no state \"" + stateName + "\"" +
               (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
  return false;
}

void Animator::play(const std::string& stateName, int layer, float normalizedTime) {
  int l = 0, s = 0;
  if (!locate(stateName, layer, l, s)) return;
  LayerPlay& lp = layers_[l];
  // Negative infinity is kKeepTime. It leaves the state running only if it is current and no
  // transition is under way; in every other case the state starts from 0.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (!lp.inTransition && lp.current.state == s) return;
    normalizedTime = 0;
  }
  // The clock holds unwrapped seconds, so a normalized time of 1.5 in a state 2 seconds long
  // becomes 3.
  const double time = static_cast<double>(normalizedTime) * bound_->layers[l].states[s].length();
  lp.inTransition = false;
  lp.next = StatePlay{};
  lp.current = StatePlay{s, time, time, true};
}

void Animator::crossFade(const std::string& stateName, float durationSeconds, int layer) {
  int l = 0, s = 0;
  if (!locate(stateName, layer, l, s)) return;
  LayerPlay& lp = layers_[l];
  // Only one source and one destination can be held, so the running transition jumps to its end
  // and its destination becomes the source of the new one.
  if (lp.inTransition) {
    lp.current = lp.next;
    lp.inTransition = false;
  }
  lp.next = StatePlay{s, 0, 0, true};
  // Written as a negation so that NaN is cut at once as well as 0 and negative values. samplePose
  // divides by the duration and relies on it being above 0 during a transition.
  if (!(durationSeconds > 0)) {
    lp.current = lp.next;
    lp.next = StatePlay{};
    return;
  }
  lp.inTransition = true;
  lp.elapsed = 0;
  lp.duration = durationSeconds;
}

// State -1 yields the empty info. The time is unwrapped: 5 seconds into a state of length 2 reads
// 2.5. The speed is the state's alone, without the animator's multiplier.
AnimatorStateInfo Animator::info(int layer, const StatePlay& play) const {
  AnimatorStateInfo out;
  if (play.state < 0) return out;
  const AnimatorState& state = bound_->layers[layer].states[play.state];
  out.name = state.name;
  out.nameHash = state.nameHash;
  out.length = state.length();
  out.normalizedTime = static_cast<float>(play.time / out.length);
  out.speed = state.speed;
  out.loop = state.loop;
  return out;
}

int Animator::layerCount() const {
  const_cast<Animator*>(this)->ensureBound();
  return static_cast<int>(layers_.size());
}

AnimatorStateInfo Animator::currentState(int layer) const {
  if (!layerAt(layer, "current state")) return {};
  // During a transition this is still the state being left; the destination takes its place only
  // when the duration has passed.
  return info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::nextState(int layer) const {
  if (!layerAt(layer, "next state")) return {};
  const LayerPlay& lp = layers_[layer];
  return lp.inTransition ? info(layer, lp.next) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
  if (!layerAt(layer, "transition")) return false;
  return layers_[layer].inTransition;
}

// ---- parameters ----

Animator::ParameterValue* Animator::parameter(const std::string& name, ParameterType type) const {
  const_cast<Animator*>(this)->ensureBound();
  if (!bound_) {
    warnOnce("controller", "has no controller (parameter \"" + name + "\")");
    return nullptr;
  }
  const int index = bound_->findParameter(name);
  if (index < 0) {
    warnOnce("param:" + name, "no parameter \"" + name + "\"");
    return nullptr;
  }
  if (bound_->parameters[index].type != type) {
    warnOnce("type:" + name, "parameter \"" + name + "\" is of another type");
    return nullptr;
  }
  // Points into parameters_, which binding and rebinding refill, so it must be used at once and
  // not kept.
  return const_cast<ParameterValue*>(&parameters_[index]);
}

void Animator::setFloat(const std::string& name, float value) {
  if (auto* p = parameter(name, ParameterType::Float)) p->f = value;
}
float Animator::getFloat(const std::string& name) const {
  const auto* p = parameter(name, ParameterType::Float);
  return p ? p->f : 0.0f;
}
void Animator::setInteger(const std::string& name, int value) {
  if (auto* p = parameter(name, ParameterType::Int)) p->i = value;
}
int Animator::getInteger(const std::string& name) const {
  const auto* p = parameter(name, ParameterType::Int);
  return p ? p->i : 0;
}
void Animator::setBool(const std::string& name, bool value) {
  if (auto* p = parameter(name, ParameterType::Bool)) p->b = value;
}
bool Animator::getBool(const std::string& name) const {
  const auto* p = parameter(name, ParameterType::Bool);
  return p ? p->b : false;
}
void Animator::setTrigger(const std::string& name) {
  // Triggers share the field b with bools; the type check in parameter keeps setBool from setting
  // a trigger and setTrigger from setting a bool.
  if (auto* p = parameter(name, ParameterType::Trigger)) p->b = true;
}
void Animator::resetTrigger(const std::string& name) {
  if (auto* p = parameter(name, ParameterType::Trigger)) p->b = false;
}

// ---- the frame ----

void Animator::advanceState(int layer, StatePlay& play, double step) {
  const AnimatorState& state = bound_->layers[layer].states[play.state];
  const double delta = step * state.speed;
  // A step of zero leaves the start time marked as new, so events at that time wait until the
  // state really moves.
  if (delta == 0) return;
  play.previousTime = play.time;
  play.time += delta;
  // Playing backwards moves the clock but collects no events. Forward steps only queue them,
  // because receivers may change the very states being advanced.
  if (delta > 0 && state.clip) {
    state.clip->forEachEventBetween(play.previousTime, play.time, play.fresh, state.loop,
                                    [this](const ClipEvent& e, double) { pendingEvents_.push_back(e); });
  }
  play.fresh = false;
}

// For looping states an exit time below 1 recurs in every pass; from 1 upwards it counts passes
// from the start, so 2.5 is reached halfway through the third.
bool Animator::exitReached(const StatePlay& play, const AnimatorState& state, float exitTime) const {
  const double length = state.length();
  const double now = play.time / length;
  if (state.loop && exitTime < 1) {
    // Within the exit part of the current pass, or stepped across it (and across the end of the pass).
    const double before = play.previousTime / length;
    // With exit time 0.75, a step from 0.7 to 1.1 ends at share 0.1, which fails the first test;
    // but floor(0.35) is 0 and floor(-0.05) is -1, so the crossing is still noticed.
    return now - std::floor(now) >= exitTime || std::floor(now - exitTime) > std::floor(before - exitTime);
  }
  return now >= exitTime;
}

// All conditions must hold, and an empty list holds, which is how a transition with just an exit
// time passes. The parameter indices fit because parameters_ has the order of the controller's
// list.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const TransitionCondition& c : t.conditions) {
    const ParameterValue& v = parameters_[c.parameter];
    const bool isInt = bound_->parameters[c.parameter].type == ParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case ConditionMode::Less:
        holds = number < c.threshold;
        break;
      case ConditionMode::Equals:
        // Int parameters compare as whole numbers against the rounded threshold, so 2.6 matches 3.
        // Floats must be exactly equal.
        holds = isInt ? v.i == static_cast<int>(std::lround(c.threshold)) : number == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = isInt ? v.i != static_cast<int>(std::lround(c.threshold)) : number != c.threshold;
        break;
      case ConditionMode::If:
        holds = v.b;
        break;
      case ConditionMode::IfNot:
        holds = !v.b;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::startTransition(int layer, const AnimatorTransition& t) {
  // Taking the transition uses up the triggers it tests. Layers run in order, so a trigger
  // consumed by layer 0 is already clear when layer 1 looks at it in the same frame.
  for (const TransitionCondition& c : t.conditions)
    if (bound_->parameters[c.parameter].type == ParameterType::Trigger) parameters_[c.parameter].b = false;
  LayerPlay& lp = layers_[layer];
  const AnimatorLayer& def = bound_->layers[layer];
  const AnimatorState& source = def.states[lp.current.state];
  const AnimatorState& destination = def.states[t.destination];
  // The offset is a share of the destination: 0.25 of a 4 second state starts it at 1 second. A
  // normalized duration is instead a share of the source, so 0.5 of a 2 second state lasts 1
  // second.
  const double start = static_cast<double>(t.offset) * destination.length();
  const float duration = t.normalizedDuration ? t.duration * source.length() : t.duration;
  lp.next = StatePlay{t.destination, start, start, true};
  if (duration <= 0) {
    lp.current = lp.next;
    lp.next = StatePlay{};
    lp.inTransition = false;
    return;
  }
  lp.inTransition = true;
  lp.elapsed = 0;
  lp.duration = duration;
}

void Animator::takeTransitions(int layer) {
  LayerPlay& lp = layers_[layer];
  const AnimatorLayer& def = bound_->layers[layer];
  // Any-state transitions come first and so win over the state's own; within each list the first
  // match wins. Called only while no transition runs, so lp.current is the state to leave.
  for (const AnimatorTransition& t : def.anyState) {
    if (t.destination == lp.current.state && !t.canTransitionToSelf) continue;
    if (conditionsHold(t)) {
      startTransition(layer, t);
      return;
    }
  }
  const AnimatorState& state = def.states[lp.current.state];
  for (const AnimatorTransition& t : state.transitions) {
    if (t.hasExitTime && !exitReached(lp.current, state, t.exitTime)) continue;
    if (conditionsHold(t)) {
      startTransition(layer, t);
      return;
    }
  }
}

// Overwrites just the properties that the state's curves animate and leaves the rest as passed in,
// so defaults and lower layers show through.
void Animator::applyState(int layer, const StatePlay& play, std::vector<Pose>& pose) const {
  const AnimatorState& state = bound_->layers[layer].states[play.state];
  if (!state.clip) return;
  const float t = state.clip->clipTime(play.time, state.loop);
  const std::vector<int>& targets = curveTargets_[stateOffset_[layer] + play.state];
  for (std::size_t c = 0; c < targets.size(); ++c) {
    if (targets[c] < 0) continue;
    const ClipCurve& curve = state.clip->curves[c];
    Pose& p = pose[targets[c]];
    switch (curve.property) {
      case ClipProperty::Position:
        p.position = Vec3(curve.sample(t));
        break;
      case ClipProperty::Rotation:
        p.rotation = curve.sampleRotation(t);
        break;
      case ClipProperty::Scale:
        p.scale = Vec3(curve.sample(t));
        break;
      case ClipProperty::Active:
        p.active = curve.sample(t).x;
        break;
    }
  }
}

// Both lists must have an entry per binding. Properties that neither state animates are equal on
// both sides and so keep their value. An active value going from 1 to 0 is 0.6 at w 0.4, still on,
// and 0.5 at w 0.5, which counts as off.
void Animator::blendInto(std::vector<Pose>& a, const std::vector<Pose>& b, float w) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i].position = mixVec(a[i].position, b[i].position, w);
    a[i].rotation = glm::slerp(a[i].rotation, b[i].rotation, w);
    a[i].scale = mixVec(a[i].scale, b[i].scale, w);
    a[i].active += (b[i].active - a[i].active) * w;
  }
}

void Animator::samplePose() {
  for (std::size_t i = 0; i < bindings_.size(); ++i) pose_[i] = bindings_[i].defaults;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const LayerPlay& lp = layers_[l];
    // The first layer counts as fully weighted whatever its weight says. Other layers at 0 are not
    // sampled here, though advance still moves them and their events fire.
    const float weight = l == 0 ? 1.0f : bound_->layers[l].weight;
    if (weight <= 0) continue;
    if (!lp.inTransition && weight >= 1) {
      applyState(l, lp.current, pose_);
      continue;
    }
    scratchA_ = pose_;
    applyState(l, lp.current, scratchA_);
    if (lp.inTransition) {
      // The destination starts from the pose below this layer, not from the source's result;
      // otherwise properties only the source animates would never fade back.
      scratchB_ = pose_;
      applyState(l, lp.next, scratchB_);
      blendInto(scratchA_, scratchB_, std::clamp(lp.elapsed / lp.duration, 0.0f, 1.0f));
    }
    // At full weight scratchA_ already holds the complete result, so swapping saves a copy; all
    // three buffers have the same size.
    if (weight >= 1)
      pose_.swap(scratchA_);
    else
      blendInto(pose_, scratchA_, weight);
  }
}

void Animator::writePose(const std::vector<Pose>& pose) {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const Binding& b = bindings_[i];
    SceneObject* o = b.target.get();
    if (!o) continue;
    Transform& t = o->transform();
    const Pose& p = pose[i];
    // Unchanged values are not written, so that a still pose does not count as a transform change.
    if (b.position && t.localPosition() != p.position) t.setLocalPosition(p.position);
    if (b.rotation && t.localRotation() != p.rotation) t.setLocalRotation(p.rotation);
    if (b.scale && t.localScale() != p.scale) t.setLocalScale(p.scale);
    if (b.active && o->activeSelf() != (p.active > 0.5f)) o->setActive(p.active > 0.5f);
  }
}

void Animator::fireEvents() {
  if (pendingEvents_.empty()) return;
  // Receivers may play states or rebind this animator: fire from a copy.
  std::vector<ClipEvent> events;
  // The swap also leaves pendingEvents_ empty, so no event is sent again next frame.
  events.swap(pendingEvents_);
  const std::string sender = describe();
  for (const ClipEvent& e : events) {
    Value arg = e.arg;
    // An object argument is looked up by path at the moment of firing, relative to this object, so
    // it follows changes in the hierarchy since loading.
    if (std::holds_alternative<Ref<Object>>(arg)) arg = Ref<Object>(resolve(e.argPath));
    sendToComponents(object(), e.operation, arg, sender + ", event \"" + e.operation + "\"");
  }
}

void Animator::advance(float deltaTime) {
  ensureBound();
  if (!bound_) return;
  const double step = static_cast<double>(deltaTime) * speed;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    LayerPlay& lp = layers_[l];
    advanceState(l, lp.current, step);
    if (lp.inTransition) {
      advanceState(l, lp.next, step);
      // The absolute value lets a transition finish even at negative speed. At speed 2 a fade of 1
      // second takes half a second of frame time.
      lp.elapsed += static_cast<float>(std::abs(step));
      if (lp.elapsed >= lp.duration) {
        lp.current = lp.next;
        lp.next = StatePlay{};
        lp.inTransition = false;
      }
    } else {
      // Asked only when no transition ran this frame, so one that has just ended is followed by
      // another at the earliest next frame. A timed one started here begins at elapsed 0 and shows
      // the source pose first.
      takeTransitions(l);
    }
  }
  // Without bindings there is nothing to pose, but states, transitions and events still run.
  if (!bindings_.empty()) {
    samplePose();
    writePose(pose_);
  }
  fireEvents();
}

// ---- registration ----

namespace {
[[maybe_unused]] const ComponentClass<Animator> registration("Animator", [](auto& c) {
  c.field("controller", &Animator::controller);
  c.field("speed", &Animator::speed);
  c.operation("SetTrigger", &Animator::setTrigger);
  c.operation("ResetTrigger", &Animator::resetTrigger);
  // Passes only the name, so the defaults of play apply: the first layer with that state, and no
  // restart if it is already playing.
  c.operation("Play", ArgKind::String,
              [](Animator& a, const Value& v) { a.play(detail::ArgTraits<std::string>::from(v)); });
  c.operation("Rebind", &Animator::rebind);
});
}  // namespace

}  // namespace engine
