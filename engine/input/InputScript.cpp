/*
 * Reads input scripts from structured data into a list of timed events ordered by time. parse
 * checks the outer object, then has an EventReader check and convert each array entry, and load
 * and fromText only differ in where the document comes from. Checking is strict: an unknown
 * member, a wrong type or a value out of range throws a ContentError that names the source, so no
 * partly read script is returned.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/scene/Data.h"

namespace engine {
namespace {

// Positions and mouse moves are screen pixels: anything beyond this is no screen's, and would turn
// the view or the pointer into infinities further on.
constexpr double kMaxPixels = 100000;

// Holds the file name by reference, so the name must outlive the reader. parse uses each reader as
// a temporary within one statement, which satisfies this.
class EventReader {
 public:
  EventReader(const std::string& file, std::size_t index, const DataNode& node)
      : file_(file), index_(index), node_(node) {}

  // Being noreturn lets the value readers end in a call to fail without returning a made-up value.
  // The index counts from 0 in file order, before sorting.
  [[noreturn]] void fail(const std::string& problem) const {
    throw ContentError(file_ + ": event " + std::to_string(index_) + ": " + problem);
  }
  // Turns a misspelt member into an error instead of silently ignoring it. Each kind of event
  // passes its own list.
  void allowOnly(std::initializer_list<const char*> members) const {
    for (const auto& key : node_.keys()) {
      bool known = false;
      for (const char* m : members) known = known || key == m;
      if (!known) fail("unknown member \"" + excerpt(key) + "\"");
    }
  }
  double number(const char* member) const {
    const DataNode n = node_[member];
    if (!n.valid()) fail(std::string("missing \"") + member + "\"");
    if (!n.isNumber()) fail(std::string("\"") + member + "\" must be a number, found " + n.kindName());
    try {
      return n.asDouble();
    } catch (const ContentError& e) {
      // A conversion error is thrown again through fail, so the message also gains the file, event
      // and member.
      fail(std::string("\"") + member + "\": " + e.what());
    }
  }
  // The fallback covers only an absent member. One that is present with the wrong type fails even
  // when it is optional.
  int whole(const char* member, int fallback, bool required) const {
    const DataNode n = node_[member];
    if (!n.valid()) {
      if (required) fail(std::string("missing \"") + member + "\"");
      return fallback;
    }
    if (!n.isInteger()) fail(std::string("\"") + member + "\" must be a whole number, found " + n.kindName());
    try {
      return n.asInt();
    } catch (const ContentError& e) {
      fail(std::string("\"") + member + "\": " + e.what());
    }
  }
  bool flag(const char* member) const {
    const DataNode n = node_[member];
    if (!n.valid()) fail(std::string("missing \"") + member + "\"");
    if (!n.isBool()) fail(std::string("\"") + member + "\" must be true or false, found " + n.kindName());
    return n.asBool();
  }
  std::string text(const char* member) const {
    const DataNode n = node_[member];
    // There is no separate "missing" message, because read() calls this only for members it has
    // already found with has().
    if (!n.isString()) fail(std::string("\"") + member + "\" must be a text, found " + n.kindName());
    return n.asString();
  }
  Vec2 point(const char* x, const char* y) const { return {pixels(x), pixels(y)}; }
  float pixels(const char* member) const {
    const double v = number(member);
    // Written as a negated test so that NaN, which fails every comparison, is rejected too. 100000
    // itself passes.
    if (!(std::fabs(v) <= kMaxPixels))
      fail(std::string("\"") + member + "\" must be from -100000 to 100000 pixels, found " + node_[member].dump());
    return static_cast<float>(v);
  }

  TimedInputEvent read() const {
    if (!node_.isObject()) fail("expected an object, found " + node_.kindName());
    TimedInputEvent out;
    out.time = number("t");
    // Negated for the same reason: a NaN time would also break the ordering that the sort in parse
    // relies on.
    if (!(out.time >= 0)) fail("\"t\" must be 0 or more");
    // Counts the kinds present: an entry with both "key" and "text" gives 2 and one with neither
    // gives 0, and both are refused.
    int kinds = node_.has("key") + node_.has("mouse") + node_.has("touch") + node_.has("text");
    if (kinds != 1) fail("expected exactly one of \"key\", \"mouse\", \"touch\" or \"text\"");

    InputEvent& e = out.event;
    if (node_.has("key")) {
      allowOnly({"t", "key", "down"});
      const std::string name = text("key");
      const Key k = keyFromName(name);
      if (k == Key::None) fail("unknown key \"" + excerpt(name) + "\"");
      e = InputEvent::keyEvent(k, flag("down"));
    } else if (node_.has("mouse")) {
      const std::string what = text("mouse");
      if (what == "move") {
        allowOnly({"t", "mouse", "x", "y"});
        e = InputEvent::mouseMove(point("x", "y"));
      } else if (what == "delta") {
        allowOnly({"t", "mouse", "dx", "dy"});
        e = InputEvent::mouseDelta(point("dx", "dy"));
      } else if (what == "down" || what == "up") {
        allowOnly({"t", "mouse", "button"});
        // An omitted button means 0, the left one.
        const int button = whole("button", 0, false);
        if (button < 0 || button > 2) fail("\"button\" must be 0, 1 or 2");
        e = InputEvent::mouseButton(button, what == "down");
      } else {
        fail("unknown mouse event \"" + excerpt(what) + "\" (move, delta, down or up)");
      }
    } else if (node_.has("touch")) {
      const std::string what = text("touch");
      const int id = whole("id", 0, true);
      if (id < 0) fail("\"id\" must be 0 or more (pointer -1 is the mouse)");
      if (what == "down" || what == "move") {
        allowOnly({"t", "touch", "id", "x", "y"});
        e = what == "down" ? InputEvent::touchDown(id, point("x", "y")) : InputEvent::touchMove(id, point("x", "y"));
      } else if (what == "up") {
        allowOnly({"t", "touch", "id", "x", "y"});
        e = InputEvent::touchUp(id);
        // Either coordinate alone is enough to enter here, and point() then requires both, so a
        // lift with only "x" fails as missing "y".
        if (node_.has("x") || node_.has("y")) {
          e.position = point("x", "y");
          e.hasPosition = true;
        }
      } else {
        fail("unknown touch event \"" + excerpt(what) + "\" (down, move or up)");
      }
    } else {
      // Exactly one kind is present and the other three are ruled out, so this must be "text".
      allowOnly({"t", "text"});
      e = InputEvent::typed(text("text"));
    }
    return out;
  }

 private:
  const std::string& file_;
  std::size_t index_;
  DataNode node_;
};

}  // namespace

InputScript InputScript::parse(const DataDocument& doc, const std::string& name) {
  const DataNode root = doc.root();
  if (!root.isObject() || !root.has("events")) throw ContentError(name + ": expected an object with \"events\"");
  for (const auto& key : root.keys())
    if (key != "events") throw ContentError(name + ": unknown member \"" + excerpt(key) + "\"");
  const DataNode events = root["events"];
  if (!events.isArray()) throw ContentError(name + ": \"events\" must be an array");
  InputScript script;
  script.events_.reserve(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) script.events_.push_back(EventReader(name, i, events[i]).read());
  // The file may list events in any order. The stable sort keeps entries with equal times as
  // written, so a down and an up both at t = 1 stay in that order.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.time < b.time; });
  return script;
}

// The path also serves as the name at the start of error messages.
InputScript InputScript::load(const std::string& path) { return parse(DataDocument::load(path), path); }

InputScript InputScript::fromText(const std::string& json, const std::string& nameForErrors) {
  return parse(DataDocument::parse(json, nameForErrors), nameForErrors);
}

}  // namespace engine
