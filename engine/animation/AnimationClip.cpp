/*
 * Turns clip data into curves and events, checking it as it reads, and evaluates the result at a
 * given time. AnimationClip::parse builds the clip through readCurve, which leaves a curve with at
 * least one key, strictly increasing times and unit quaternions whose neighbours share a
 * hemisphere; ClipCurve::sample relies on the keys being there and in order. clipTime turns an
 * unwrapped playing time into the time sampling expects, while forEachEventBetween takes unwrapped
 * times. The loader registered at the end lets load reach parse by key.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ContentReader.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Reads an array of `width` numbers into v.
void readVector(const ContentReader& in, const DataNode& n, int width, Vec4& v, const std::string& where,
                const char* what) {
  if (!n.isArray() || static_cast<int>(n.size()) != width)
    in.fail(where, std::string("\"") + what + "\" must be an array of " + std::to_string(width) + " numbers, found " +
                       n.dump());
  // Components past `width` keep what v held, so a three-number value leaves w at the key's
  // default of 0.
  for (int i = 0; i < width; ++i) {
    if (!n[i].isNumber()) in.fail(where, std::string("\"") + what + "\" must hold numbers only");
    v[i] = n[i].asFloat();
  }
}

ClipCurve readCurve(const ContentReader& in, const DataNode& n, const std::string& where) {
  in.expectObject(n, {"path", "property", "interpolation", "keys"}, where);
  ClipCurve curve;
  curve.path = in.text(n, "path", where, "");
  const std::string property = in.requiredText(n, "property", where);
  if (property == "position")
    curve.property = ClipProperty::Position;
  else if (property == "rotation")
    curve.property = ClipProperty::Rotation;
  else if (property == "scale")
    curve.property = ClipProperty::Scale;
  else if (property == "active")
    curve.property = ClipProperty::Active;
  else
    in.fail(where, "unknown property \"" + property + "\" (position, rotation, scale or active)");

  // A missing "interpolation" takes the fallback: linear for the curve itself, then the curve's
  // own mode for its keys.
  auto readMode = [&](const DataNode& node, const std::string& at, bool fallback) {
    const std::string mode = in.text(node, "interpolation", at, fallback ? "tangent" : "linear");
    if (mode != "linear" && mode != "tangent") in.fail(at, "interpolation must be \"linear\" or \"tangent\"");
    return mode == "tangent";
  };
  const bool curveHermite = readMode(n, where, false);

  DataNode keys = in.optionalArray(n, "keys", where);
  if (!keys.valid() || keys.size() == 0) in.fail(where, "a curve needs at least one key");
  int width = 3;
  if (curve.property == ClipProperty::Rotation) {
    // The first key alone decides between Euler and quaternion, and later keys must have the same
    // width, so a curve cannot mix the two. A malformed first key falls to width 3 here and is
    // reported by the loop below.
    DataNode first = keys[0].isObject() ? keys[0]["value"] : DataNode();
    width = first.isArray() && first.size() == 4 ? 4 : 3;
    curve.euler = width == 3;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = where + ", key " + std::to_string(i + 1);
    const DataNode k = keys[i];
    in.expectObject(k, {"t", "value", "in", "out", "tangent", "interpolation"}, at);
    ClipKey key;
    key.time = static_cast<float>(in.requiredNumber(k, "t", at));
    if (!std::isfinite(key.time) || key.time < 0) in.fail(at, "\"t\" must be a time of 0 or more");
    // Equal times are refused too, because sample divides by the time between neighbouring keys.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) in.fail(at, "keys must be in increasing time order");
    if (!k.has("value")) in.fail(at, "missing \"value\"");
    const DataNode value = k["value"];
    if (curve.property == ClipProperty::Active) {
      // Activation is stored as exactly 0 or 1; a numeric value of 0.5 counts as off because the
      // comparison is strict.
      if (value.isBool())
        key.value.x = value.asBool() ? 1.0f : 0.0f;
      else if (value.isNumber())
        key.value.x = value.asFloat() > 0.5f ? 1.0f : 0.0f;
      else
        in.fail(at, "an activation key's \"value\" must be true or false");
      if (k.has("in") || k.has("out") || k.has("tangent") || k.has("interpolation"))
        in.fail(at, "activation keys are stepped and take no tangents");
    } else {
      readVector(in, value, width, key.value, at, "value");
      // "tangent" is read before "in" and "out" so that either can replace its own side: "tangent"
      // [1, 0, 0] with "in" [0, 0, 0] arrives flat and leaves at slope 1.
      if (k.has("tangent")) {
        readVector(in, k["tangent"], width, key.inSlope, at, "tangent");
        key.outSlope = key.inSlope;
      }
      if (k.has("in")) readVector(in, k["in"], width, key.inSlope, at, "in");
      if (k.has("out")) readVector(in, k["out"], width, key.outSlope, at, "out");
      key.hermite = readMode(k, at, curveHermite);
    }
    if (curve.property == ClipProperty::Rotation && !curve.euler) {
      // The slopes are divided by the same length as the value, so they stay in proportion to it:
      // value (0, 0, 0, 2) with slope (0, 2, 0, 0) becomes (0, 0, 0, 1) with (0, 1, 0, 0).
      const float len = glm::length(key.value);
      if (len < 1e-6f) in.fail(at, "a quaternion key must not be zero");
      key.value /= len;
      key.inSlope /= len;
      key.outSlope /= len;
      // Keep neighbours on the same hemisphere so that blending takes the shorter arc. -q is the same
      // rotation as q; its slopes turn with it.
      if (!curve.keys.empty() && glm::dot(curve.keys.back().value, key.value) < 0) {
        // The comparison was with the previous key as stored, possibly already negated, so the
        // chosen sign carries along the whole curve.
        key.value = -key.value;
        key.inSlope = -key.inSlope;
        key.outSlope = -key.outSlope;
      }
    }
    curve.keys.push_back(key);
  }
  return curve;
}

}  // namespace

Vec4 ClipCurve::sample(float time) const {
  if (time <= keys.front().time || keys.size() == 1) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Times at or beyond either end have returned above, so the first key later than `time` exists
  // and has one before it. With keys at 0, 1 and 2, time 1 gives a at 1, b at 2 and u = 0.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  if (property == ClipProperty::Active) return a.value;
  const float span = b.time - a.time;
  const float u = (time - a.time) / span;
  Vec4 v;
  if (a.hermite) {
    // Slopes are per second but u runs from 0 to 1, hence the factor span. From 0 to 90 over 2 s
    // with an out slope of 40 and an in slope of 0, u = 0.5 gives 0.125 * 2 * 40 + 0.5 * 90 = 55.
    const float u2 = u * u, u3 = u2 * u;
    v = (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outSlope + (-2 * u3 + 3 * u2) * b.value +
        (u3 - u2) * span * b.inSlope;
  } else if (property == ClipProperty::Rotation && !euler) {
    Quat qa, qb;
    qa.x = a.value.x, qa.y = a.value.y, qa.z = a.value.z, qa.w = a.value.w;
    qb.x = b.value.x, qb.y = b.value.y, qb.z = b.value.z, qb.w = b.value.w;
    const Quat q = glm::slerp(qa, qb, u);
    return {q.x, q.y, q.z, q.w};
  } else {
    v = glm::mix(a.value, b.value, u);
  }
  if (property == ClipProperty::Rotation && !euler) {
    // The Hermite blend works on each component separately and leaves unit length. If it passes
    // too near zero to be normalised, the segment's first key stands in.
    const float len = glm::length(v);
    v = len > 1e-6f ? v / len : a.value;
  }
  return v;
}

Quat ClipCurve::sampleRotation(float time) const {
  const Vec4 v = sample(time);
  // Angles are blended first and converted afterwards, so halfway from 0 to 360 linearly is 180,
  // not a standstill.
  if (euler) return math::euler(Vec3(v));
  Quat q;
  q.x = v.x, q.y = v.y, q.z = v.z, q.w = v.w;
  return q;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const DataNode& root, const std::string& file) {
  ContentReader in(file);
  in.expectObject(root, {"length", "loop", "curves", "events"}, "");
  auto clip = std::make_shared<AnimationClip>();
  clip->loop = in.flag(root, "loop", "", false);
  float extent = 0;
  if (DataNode curves = in.optionalArray(root, "curves", ""); curves.valid()) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
      clip->curves.push_back(readCurve(in, curves[i], "curve " + std::to_string(i + 1)));
      // Keys are in time order, so the last one gives the curve's extent.
      extent = std::max(extent, clip->curves.back().keys.back().time);
    }
  }
  if (DataNode events = in.optionalArray(root, "events", ""); events.valid()) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string at = "event " + std::to_string(i + 1);
      in.expectObject(events[i], {"t", "op", "arg"}, at);
      ClipEvent e;
      e.time = static_cast<float>(in.requiredNumber(events[i], "t", at));
      if (!std::isfinite(e.time) || e.time < 0) in.fail(at, "\"t\" must be a time of 0 or more");
      e.operation = in.requiredText(events[i], "op", at);
      if (e.operation.empty()) in.fail(at, "\"op\" must name an operation");
      e.arg = in.argument(events[i]["arg"], at, e.argPath);
      extent = std::max(extent, e.time);
      clip->events.push_back(std::move(e));
    }
    // The sort is stable, so events at the same time keep their order in the content.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  // A clip whose keys and events all sit at 0 also gets the default of 1, since length must be
  // positive for the wrapping and division by it.
  const double length = in.number(root, "length", "", extent > 0 ? extent : 1.0);
  // Written as a negated comparison so that NaN is refused as well.
  if (!(length > 0) || !std::isfinite(length)) in.fail("", "\"length\" must be more than 0 seconds");
  clip->length = static_cast<float>(length);
  // Only events are held to the length; curve keys may lie after it.
  for (const ClipEvent& e : clip->events)
    if (e.time > clip->length) in.fail("", "event \"" + e.operation + "\" lies after the clip's length");
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::fromText(const std::string& json, const std::string& file) {
  DataDocument doc = DataDocument::parse(json, file);
  auto clip = parse(doc.root(), file);
  clip->setKey(file);
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::string& key) { return Assets::load<AnimationClip>(key); }

float AnimationClip::clipTime(double playingTime, bool looping) const {
  if (looping) {
    // fmod keeps the sign of the playing time: with length 2, -0.5 stays -0.5 and becomes 1.5 once
    // the length is added.
    double t = std::fmod(playingTime, static_cast<double>(length));
    if (t < 0) t += length;
    return static_cast<float>(t);
  }
  return static_cast<float>(std::clamp(playingTime, 0.0, static_cast<double>(length)));
}

void AnimationClip::forEachEventBetween(double from, double to, bool includeFrom, bool looping,
                                        const std::function<void(const ClipEvent&, double)>& fn) const {
  if (events.empty() || to < from) return;
  // Leaving out the start lets consecutive windows share a boundary: (0, 0.5] then (0.5, 1] report
  // an event at 0.5 once. includeFrom admits an event exactly at the start.
  auto inWindow = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!looping) {
    for (const ClipEvent& e : events)
      if (inWindow(e.time)) fn(e, e.time);
    return;
  }
  const double len = length;
  // Each loop pass touched by the window is visited, and the window test then picks the events.
  // With length 1, moving from 0.9 to 2.1 visits passes 0 to 2, and an event at 0.2 fires only at
  // 1.2.
  const double firstPass = std::floor(from / len);
  const double lastPass = std::floor(to / len);
  for (double pass = firstPass; pass <= lastPass; pass += 1) {
    for (const ClipEvent& e : events)
      if (const double at = pass * len + e.time; inWindow(at)) fn(e, at);
  }
}

void AnimationClip::applyTo(SceneObject& root, float time) const {
  for (const ClipCurve& curve : curves) {
    // Paths are looked up on each call, and a curve whose target is not found is skipped while the
    // others still apply.
    Transform* t = curve.path.empty() ? &root.transform() : root.transform().find(curve.path);
    if (!t) continue;
    switch (curve.property) {
      case ClipProperty::Position:
        t->setLocalPosition(Vec3(curve.sample(time)));
        break;
      case ClipProperty::Rotation:
        t->setLocalRotation(curve.sampleRotation(time));
        break;
      case ClipProperty::Scale:
        t->setLocalScale(Vec3(curve.sample(time)));
        break;
      case ClipProperty::Active: {
        const bool active = curve.sample(time).x > 0.5f;
        // setActive is called only when the object's own flag differs, so holding a state does not
        // set it again each time.
        if (t->object().activeSelf() != active) t->object().setActive(active);
        break;
      }
    }
  }
}

namespace {
// The initialiser exists for its side effect: it registers the loader during static
// initialisation.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<AnimationClip>([](const std::string& key) {
    const std::string file = ContentReader::fileForKey(key, ".clip.json");
    DataDocument doc = DataDocument::load(Assets::path(file));
    auto clip = AnimationClip::parse(doc.root(), file);
    clip->setKey(key);
    return clip;
  });
  return true;
}();
}  // namespace

}  // namespace engine
