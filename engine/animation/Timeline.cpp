/*
 * Builds a Timeline from its JSON form, rejecting bad content while loading so that playback can
 * rely on it. parse() reads markers, activations and animations in turn and tracks the latest time
 * any of them reaches, which becomes the duration when the file gives none. fromText() and the
 * registered loader both go through parse() and then set the asset key. Targets stay as path
 * strings here; a player resolves them against its own object.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ComponentMessage.h"
#include "engine/animation/ContentReader.h"

namespace engine {

namespace {

double readTime(const ContentReader& in, const DataNode& n, const char* key, const std::string& where) {
  const double t = in.requiredNumber(n, key, where);
  // Infinity and NaN are refused because these times are later sorted and compared.
  if (!std::isfinite(t) || t < 0) in.fail(where, std::string("\"") + key + "\" must be a time of 0 or more");
  return t;
}

TimelineMarker readMarker(const ContentReader& in, const DataNode& n, const std::string& where) {
  in.expectObject(n, {"time", "target", "component", "op", "arg"}, where);
  TimelineMarker m;
  m.time = readTime(in, n, "time", where);
  m.hasTarget = n.has("target");
  m.target = in.text(n, "target", where, "");
  m.component = in.text(n, "component", where, "");
  m.operation = in.requiredText(n, "op", where);
  m.arg = in.argument(n["arg"], where, m.argPath);
  // Without a target the operation goes to whichever components have it, so a class name would
  // have no effect.
  if (!m.component.empty() && !m.hasTarget) in.fail(where, "\"component\" needs a \"target\"");
  // A marker without a target is not checked against any class, because its receivers depend on
  // the object that plays the timeline.
  if (m.hasTarget) {
    // Bound like a scene event: the class and its operation must exist now, not on the day it fires.
    const ClassInfo* cls = m.component.empty() ? &Registry::sceneObjectClass() : Registry::find(m.component);
    if (!cls) in.fail(where, "unknown component class \"" + m.component + "\"");
    const OperationInfo* op = cls->operation(m.operation);
    if (!op)
      in.fail(where, (m.component.empty() ? std::string("scene objects have") : m.component + " has") +
                         " no operation \"" + m.operation + "\"");
    if (!argumentFits(op->arg, m.arg)) in.fail(where, "\"" + m.operation + "\" takes " + argKindName(op->arg));
  }
  return m;
}

}  // namespace

std::shared_ptr<Timeline> Timeline::parse(const DataNode& root, const std::string& file) {
  ContentReader in(file);
  in.expectObject(root, {"duration", "markers", "activations", "animations"}, "");
  auto timeline = std::make_shared<Timeline>();
  double extent = 0;
  if (DataNode list = in.optionalArray(root, "markers", ""); list.valid()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The number in error messages is the place in the file, counted from 1, so it is given
      // before sorting.
      timeline->markers.push_back(readMarker(in, list[i], "marker " + std::to_string(i + 1)));
      extent = std::max(extent, timeline->markers.back().time);
    }
    // A stable sort keeps markers with equal times in file order, which is also the order they
    // fire in.
    std::stable_sort(timeline->markers.begin(), timeline->markers.end(),
                     [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
  }
  if (DataNode list = in.optionalArray(root, "activations", ""); list.valid()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = "activation " + std::to_string(i + 1);
      in.expectObject(list[i], {"target", "start", "end"}, at);
      TimelineSpan span;
      span.target = in.text(list[i], "target", at, "");
      span.start = readTime(in, list[i], "start", at);
      span.end = readTime(in, list[i], "end", at);
      // Equal times are allowed; such a span covers no instant, since its end is excluded.
      if (span.end < span.start) in.fail(at, "\"end\" comes before \"start\"");
      extent = std::max(extent, span.end);
      timeline->activations.push_back(std::move(span));
    }
  }
  if (DataNode list = in.optionalArray(root, "animations", ""); list.valid()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = "animation " + std::to_string(i + 1);
      in.expectObject(list[i], {"target", "clip", "start"}, at);
      TimelineAnimation track;
      track.target = in.text(list[i], "target", at, "");
      track.start = readTime(in, list[i], "start", at);
      const DataNode clip = list[i]["clip"];
      if (clip.isString()) {
        try {
          track.clip = AnimationClip::load(clip.asString());
        } catch (const ContentError& e) {
          // Wraps the clip's own error so the message also names this timeline and the animation
          // entry that asked for it.
          in.fail(at, std::string("clip: ") + e.what());
        }
      } else if (clip.isObject()) {
        track.clip = AnimationClip::parse(clip, file + ": " + at + ", clip");
      }
      if (!track.clip) in.fail(at, "\"clip\" must be a clip key or a clip");
      // A looping clip has no end, so it counts only up to its start. A 2 s clip starting at 3
      // extends the timeline to 5, or to 3 if it loops.
      extent = std::max(extent, track.start + (track.clip->loop ? 0.0 : track.clip->length));
      timeline->animations.push_back(std::move(track));
    }
  }
  // An explicit duration wins even when it is shorter than the extent.
  timeline->duration = in.number(root, "duration", "", extent);
  // Written as a negated comparison so that NaN fails too.
  if (!(timeline->duration >= 0) || !std::isfinite(timeline->duration))
    in.fail("", "\"duration\" must be 0 seconds or more");
  return timeline;
}

std::shared_ptr<Timeline> Timeline::fromText(const std::string& json, const std::string& file) {
  DataDocument doc = DataDocument::parse(json, file);
  auto timeline = parse(doc.root(), file);
  timeline->setKey(file);
  return timeline;
}

std::shared_ptr<Timeline> Timeline::load(const std::string& key) { return Assets::load<Timeline>(key); }

namespace {
// Initialising this constant registers the loader that Timeline::load() depends on; the bool only
// gives the lambda a place to run.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader<Timeline>([](const std::string& key) {
    const std::string file = ContentReader::fileForKey(key, ".timeline.json");
    DataDocument doc = DataDocument::load(Assets::path(file));
    auto timeline = Timeline::parse(doc.root(), file);
    // The key stays as it was requested, without the added ending, whereas parse errors name the
    // completed file.
    timeline->setKey(key);
    return timeline;
  });
  return true;
}();
}  // namespace

}  // namespace engine
