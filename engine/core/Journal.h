#pragma once
// The run's journal: the game's notable moments in order (an item picked up, a door refused, a catch),
// each stamped with the unscaled time since the run began and the name of the object it concerns.
// Headless runs write it into the report; tests read it to follow what a scripted run did.
// It keeps the first kMaxEntries moments of a run, so a long run cannot grow it without bound.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JournalEntry {
  double t = 0;
  std::string event;
  std::string object;
};

class Journal {
 public:
  static constexpr std::size_t kMaxEntries = 100000;
  // Recorded by the World each time a scene takes over, with the scene's name as the object.
  static constexpr std::string_view kSceneLoaded = "scene loaded";

  static void record(std::string_view event, std::string_view object);
  static const std::vector<JournalEntry>& entries();
  // True when moments were dropped because the journal was full.
  static bool truncated();
  static void clear();
};

}  // namespace engine
