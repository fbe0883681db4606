/*
 * Appends entries to one process-wide list until it is full, after which new ones are dropped and
 * a flag is set. The flag stays up until clear(), which empties the list too.
 */
#include "engine/core/Journal.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
  std::vector<JournalEntry> entries;
  bool truncated = false;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Journal::record(std::string_view event, std::string_view object) {
  State& s = state();
  if (s.entries.size() >= kMaxEntries) {
    s.truncated = true;
    return;
  }
  s.entries.push_back({Time::unscaledTime(), std::string(event), std::string(object)});
}

const std::vector<JournalEntry>& Journal::entries() { return state().entries; }

bool Journal::truncated() { return state().truncated; }

void Journal::clear() {
  state().entries.clear();
  state().truncated = false;
}

}  // namespace engine
