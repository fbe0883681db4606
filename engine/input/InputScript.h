#pragma once
// A recorded run of input for headless runs and tests (`--input FILE`). The schema is in
// docs/engine.md ("Input scripts"):
//   { "events": [ { "t": 0.0, "key": "W", "down": true },
//                 { "t": 1.0, "mouse": "move", "x": 640, "y": 360 },
//                 { "t": 0.5, "touch": "down", "id": 1, "x": 150, "y": 120 },
//                 { "t": 3.0, "text": "1234" } ] }
// `t` is seconds of unscaled game time; events need not be written in order. Loading checks every
// event and throws ContentError naming the file, the event's index and the problem.
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class DataDocument;

struct TimedInputEvent {
  double time = 0;  // unscaled seconds
  InputEvent event;
};

class InputScript {
 public:
  static InputScript load(const std::string& path);
  static InputScript fromText(const std::string& json, const std::string& nameForErrors = "input script");

  // Sorted by time; events of equal time keep the order they were written in.
  const std::vector<TimedInputEvent>& events() const { return events_; }
  bool empty() const { return events_.empty(); }

 private:
  static InputScript parse(const DataDocument& doc, const std::string& name);
  std::vector<TimedInputEvent> events_;
};

}  // namespace engine
