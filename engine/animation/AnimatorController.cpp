/*
 * Builds a controller from JSON and checks it, so that playback can use plain indices without
 * checks of its own. load goes through Assets to the loader registered at the end, which opens the
 * document for the key and hands its root to parse, while fromText does the same for text in
 * memory. Parameters are read before layers because conditions look them up by name, and in each
 * layer the states are read before the transitions that point at them. Problems go to
 * ContentReader::fail with the place in the file, and the code after such a call counts on not
 * being reached.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ContentReader.h"

namespace engine {

namespace {

// Gives the word used in the file for error messages. The return after the switch covers values
// outside the enumeration.
const char* typeName(ParameterType t) {
  switch (t) {
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// Holds references to locals of parse, so it must not outlive that call. The controller is still
// being filled while it is passed around.
struct Reading {
  const ContentReader& in;
  AnimatorController& controller;
};

TransitionCondition readCondition(const Reading& r, const DataNode& n, const std::string& where) {
  r.in.expectObject(n, {"parameter", "mode", "threshold"}, where);
  TransitionCondition c;
  const std::string name = r.in.requiredText(n, "parameter", where);
  // The name is replaced by its index into the controller's parameters, which playback uses
  // directly; the parameter list must therefore keep its order afterwards.
  c.parameter = r.controller.findParameter(name);
  if (c.parameter < 0) r.in.fail(where, "unknown parameter \"" + name + "\"");
  const std::string mode = r.in.requiredText(n, "mode", where);
  if (mode == "greater")
    c.mode = ConditionMode::Greater;
  else if (mode == "less")
    c.mode = ConditionMode::Less;
  else if (mode == "equals")
    c.mode = ConditionMode::Equals;
  else if (mode == "notEqual")
    c.mode = ConditionMode::NotEqual;
  else if (mode == "if")
    c.mode = ConditionMode::If;
  else if (mode == "ifNot")
    c.mode = ConditionMode::IfNot;
  else
    r.in.fail(where, "unknown mode \"" + mode + "\" (greater, less, equals, notEqual, if, ifNot)");

  const ParameterType type = r.controller.parameters[c.parameter].type;
  const bool numeric = type == ParameterType::Float || type == ParameterType::Int;
  bool fits = false;
  // Comparisons need a float or an int, and "if" a bool or a trigger. "ifNot" is for bools only,
  // so a transition cannot wait for a trigger to be unset.
  switch (c.mode) {
    case ConditionMode::Greater:
    case ConditionMode::Less:
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      fits = numeric;
      break;
    case ConditionMode::If:
      fits = !numeric;
      break;
    case ConditionMode::IfNot:
      fits = type == ParameterType::Bool;
      break;
  }
  if (!fits)
    r.in.fail(where, "mode \"" + mode + "\" does not apply to the " + typeName(type) + " parameter \"" + name + "\"");
  // Numeric modes require a threshold and the others reject one. It is stored as a float for ints
  // too, and Animator rounds it when testing equality.
  if (numeric) {
    c.threshold = static_cast<float>(r.in.requiredNumber(n, "threshold", where));
  } else if (n.has("threshold")) {
    r.in.fail(where, "mode \"" + mode + "\" takes no threshold");
  }
  return c;
}

// Reads a transition; "to" is resolved against the layer's states once all are known.
AnimatorTransition readTransition(const Reading& r, const DataNode& n, const std::string& where,
                                  const AnimatorLayer& layer, bool fromAnyState) {
  r.in.expectObject(n,
                    {"to", "conditions", "hasExitTime", "exitTime", "duration", "normalizedDuration", "offset",
                     "canTransitionToSelf"},
                    where);
  AnimatorTransition t;
  const std::string to = r.in.requiredText(n, "to", where);
  // The search covers this layer only, so a transition can't lead into another layer.
  t.destination = layer.findState(to);
  if (t.destination < 0) r.in.fail(where, "no state \"" + to + "\" in this layer");
  if (DataNode conditions = r.in.optionalArray(n, "conditions", where); conditions.valid())
    for (std::size_t i = 0; i < conditions.size(); ++i)
      t.conditions.push_back(readCondition(r, conditions[i], where + ", condition " + std::to_string(i + 1)));
  // Giving an "exitTime" switches the flag on by itself, while an explicit "hasExitTime": false
  // still wins. With the flag on and no time given, 1.0 means the end of the first pass.
  t.hasExitTime = r.in.flag(n, "hasExitTime", where, n.has("exitTime"));
  t.exitTime = static_cast<float>(r.in.number(n, "exitTime", where, 1.0));
  // Animator tests only conditions for any-state transitions, so an exit time there would have no
  // effect.
  if (t.hasExitTime && fromAnyState) r.in.fail(where, "transitions from any state take no exit time");
  // An empty condition list always holds, so without an exit time such a transition would be taken
  // as soon as its state is current.
  if (!t.hasExitTime && t.conditions.empty()) r.in.fail(where, "a transition needs a condition or an exit time");
  if (t.exitTime < 0) r.in.fail(where, "\"exitTime\" must be 0 or more");
  if (n.has("duration") && n.has("normalizedDuration"))
    r.in.fail(where, "give \"duration\" (seconds) or \"normalizedDuration\", not both");
  // The key that is present decides the unit: seconds, or a share of the source state's length.
  // With neither the duration is 0, an immediate cut.
  t.normalizedDuration = n.has("normalizedDuration");
  t.duration = static_cast<float>(r.in.number(n, t.normalizedDuration ? "normalizedDuration" : "duration", where, 0));
  // The negated test also rejects NaN, and the second rejects infinity, with which a transition
  // would never end.
  if (!(t.duration >= 0) || !std::isfinite(t.duration)) r.in.fail(where, "the duration must be 0 or more");
  t.offset = static_cast<float>(r.in.number(n, "offset", where, 0));
  if (t.offset < 0) r.in.fail(where, "\"offset\" must be 0 or more");
  t.canTransitionToSelf = r.in.flag(n, "canTransitionToSelf", where, false);
  if (t.canTransitionToSelf && !fromAnyState) r.in.fail(where, "\"canTransitionToSelf\" is for any-state transitions");
  return t;
}

// topLevel means that the layer is written directly in the controller's root object, so
// "parameters" may stand beside its keys; parse has already read those.
AnimatorLayer readLayer(const Reading& r, const DataNode& n, const std::string& where, bool topLevel) {
  if (topLevel)
    r.in.expectObject(n, {"parameters", "name", "weight", "defaultState", "states", "anyState"}, where);
  else
    r.in.expectObject(n, {"name", "weight", "defaultState", "states", "anyState"}, where);
  AnimatorLayer layer;
  layer.name = r.in.text(n, "name", where, "Base Layer");
  // Both callers pass an empty place, so messages name the layer by its own name, known only from
  // this point on.
  const std::string at = where.empty() ? "layer \"" + layer.name + "\"" : where;
  layer.weight = static_cast<float>(r.in.number(n, "weight", at, 1.0));
  // Written as a negated range so that NaN fails as well.
  if (!(layer.weight >= 0 && layer.weight <= 1)) r.in.fail(at, "\"weight\" must be between 0 and 1");

  DataNode states = r.in.optionalArray(n, "states", at);
  if (!states.valid() || states.size() == 0) r.in.fail(at, "a layer needs at least one state");
  // First pass: names, clips and settings, so that transitions can point forward.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const DataNode s = states[i];
    // The state goes by its position, counted from 1, until its name has been read; later messages
    // use the name.
    std::string stateAt = at + ", state " + std::to_string(i + 1);
    r.in.expectObject(s, {"name", "clip", "speed", "loop", "transitions"}, stateAt);
    AnimatorState state;
    state.name = r.in.requiredText(s, "name", stateAt);
    if (state.name.empty()) r.in.fail(stateAt, "a state needs a name");
    stateAt = at + ", state \"" + state.name + "\"";
    // Transitions, the default state and Animator::play find states by name, so a second one would
    // be out of reach.
    if (layer.findState(state.name) >= 0) r.in.fail(stateAt, "a second state of this name");
    state.nameHash = Animator::stringToHash(state.name);
    // Text is a clip key, an object is a clip written in place, and a missing or null entry makes
    // a state without a clip, which can still have transitions.
    const DataNode clip = s["clip"];
    if (clip.isString()) {
      try {
        state.clip = AnimationClip::load(clip.asString());
      } catch (const ContentError& e) {
        // The clip's own error is wrapped so that the message also tells which state asked for it.
        r.in.fail(stateAt, std::string("clip: ") + e.what());
      }
      if (!state.clip) r.in.fail(stateAt, "\"" + clip.asString() + "\" is not a clip");
    } else if (clip.isObject()) {
      state.clip = AnimationClip::parse(clip, r.in.file() + ": " + stateAt + ", clip");
    } else if (clip.valid() && !clip.isNull()) {
      r.in.fail(stateAt, "\"clip\" must be a clip key or a clip, found " + clip.kindName());
    }
    // A negative speed is accepted and plays the state backwards; infinite and NaN values are not,
    // since they would spoil the clock.
    state.speed = static_cast<float>(r.in.number(s, "speed", stateAt, 1.0));
    if (!std::isfinite(state.speed)) r.in.fail(stateAt, "\"speed\" must be a number");
    // Without a "loop" of its own the state follows its clip, and a state without a clip does not
    // loop.
    state.loop = r.in.flag(s, "loop", stateAt, state.clip && state.clip->loop);
    layer.states.push_back(std::move(state));
  }
  // Second pass, with every state in place: the first state may point to the last, and the vector
  // no longer grows, so the reference to the state stays valid.
  for (std::size_t i = 0; i < states.size(); ++i) {
    AnimatorState& state = layer.states[i];
    const std::string stateAt = at + ", state \"" + state.name + "\"";
    if (DataNode list = r.in.optionalArray(states[i], "transitions", stateAt); list.valid())
      for (std::size_t k = 0; k < list.size(); ++k)
        state.transitions.push_back(
            readTransition(r, list[k], stateAt + ", transition " + std::to_string(k + 1), layer, false));
  }
  if (DataNode list = r.in.optionalArray(n, "anyState", at); list.valid())
    for (std::size_t k = 0; k < list.size(); ++k)
      layer.anyState.push_back(
          readTransition(r, list[k], at + ", any-state transition " + std::to_string(k + 1), layer, true));

  // The first state is the fallback, which exists because an empty list was refused above.
  const std::string defaultName = r.in.text(n, "defaultState", at, layer.states.front().name);
  layer.defaultState = layer.findState(defaultName);
  if (layer.defaultState < 0) r.in.fail(at, "the default state \"" + defaultName + "\" is not one of its states");
  return layer;
}

}  // namespace

// Compares whole names exactly. -1 means not found, and callers must test for it before indexing.
int AnimatorLayer::findState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Uses a map because setters and getters look parameters up by name at run time. parse keeps it in
// step with the vector.
int AnimatorController::findParameter(const std::string& name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::findLayer(const std::string& name) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const DataNode& root, const std::string& file) {
  ContentReader in(file);
  if (!root.isObject()) in.fail("", "expected an object, found " + root.kindName());
  auto controller = std::make_shared<AnimatorController>();
  // Refers to the object behind the shared pointer, so parameters added below are visible to the
  // readers through r.
  const Reading r{in, *controller};

  if (DataNode params = in.optionalArray(root, "parameters", ""); params.valid()) {
    for (std::size_t i = 0; i < params.size(); ++i) {
      std::string at = "parameter " + std::to_string(i + 1);
      const DataNode p = params[i];
      in.expectObject(p, {"name", "type", "default"}, at);
      AnimatorParameter param;
      param.name = in.requiredText(p, "name", at);
      if (param.name.empty()) in.fail(at, "a parameter needs a name");
      at = "parameter \"" + param.name + "\"";
      if (controller->findParameter(param.name) >= 0) in.fail(at, "a second parameter of this name");
      const std::string type = in.requiredText(p, "type", at);
      const DataNode def = p["default"];
      if (type == "float") {
        param.type = ParameterType::Float;
        param.defaultFloat = static_cast<float>(in.number(p, "default", at, 0));
      } else if (type == "int") {
        param.type = ParameterType::Int;
        // A default such as 1.5 is refused, not rounded.
        if (def.valid() && !def.isInteger()) in.fail(at, "the default of an int parameter must be a whole number");
        param.defaultInt = def.valid() ? def.asInt() : 0;
      } else if (type == "bool") {
        param.type = ParameterType::Bool;
        param.defaultBool = in.flag(p, "default", at, false);
      } else if (type == "trigger") {
        param.type = ParameterType::Trigger;
        // Triggers start unset, as their bool default stays false.
        if (def.valid()) in.fail(at, "a trigger has no default");
      } else {
        in.fail(at, "unknown type \"" + type + "\" (float, int, bool or trigger)");
      }
      // The size before push_back is the index the new entry will have: the first parameter gets
      // 0.
      controller->parameterIndex_[param.name] = static_cast<int>(controller->parameters.size());
      controller->parameters.push_back(std::move(param));
    }
  }

  // Two layouts are accepted. With "layers" the root may hold only that and "parameters", so a
  // "states" key beside it is an error instead of being ignored.
  if (root.has("layers")) {
    in.expectObject(root, {"parameters", "layers"}, "");
    DataNode layers = in.optionalArray(root, "layers", "");
    if (layers.size() == 0) in.fail("", "a controller needs at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i) {
      AnimatorLayer layer = readLayer(r, layers[i], "", false);
      // Unnamed layers are all called "Base Layer", so two of them in one controller clash here.
      if (controller->findLayer(layer.name) >= 0)
        in.fail("layer \"" + layer.name + "\"", "a second layer of this name");
      controller->layers.push_back(std::move(layer));
    }
  } else {
    // Short form: the root object itself is the only layer.
    controller->layers.push_back(readLayer(r, root, "", true));
  }
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::fromText(const std::string& json, const std::string& file) {
  DataDocument doc = DataDocument::parse(json, file);
  auto controller = parse(doc.root(), file);
  // The file name given by the caller serves as the key as well as the place named in errors.
  // parse sets no key, so each caller has to.
  controller->setKey(file);
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::string& key) {
  return Assets::load<AnimatorController>(key);
}

namespace {
// The initializer runs the lambda at program start to register the loader; the bool exists only to
// make that happen.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<AnimatorController>([](const std::string& key) {
    const std::string file = ContentReader::fileForKey(key, ".controller.json");
    DataDocument doc = DataDocument::load(Assets::path(file));
    auto controller = AnimatorController::parse(doc.root(), file);
    // Stores the key as requested, not the file name derived from it.
    controller->setKey(key);
    return controller;
  });
  return true;
}();
}  // namespace

}  // namespace engine
