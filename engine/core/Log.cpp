/*
 * Routes each message through write(), which stores it and may print it to stderr. The record and
 * the echo switch are function-local statics, so they exist from their first use, even during
 * static initialisation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::log {
namespace {
std::vector<LogLine>& record() {
  static std::vector<LogLine> lines;
  return lines;
}
bool& echo() {
  static bool on = true;
  return on;
}
}  // namespace

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// The record keeps the latest lines only, so that hours of windowed play do not grow it for good.
constexpr std::size_t kKeptLines = 20000;

void write(LogLevel level, std::string_view text) {
  auto& r = record();
  // At 20,000 lines the oldest 10,000 go in one step, so the costly shift happens once per 10,000
  // writes.
  if (r.size() >= kKeptLines) r.erase(r.begin(), r.begin() + kKeptLines / 2);
  r.push_back({level, std::string(text)});
  // Errors are printed even when the echo is muted.
  if (echo() || level == LogLevel::Error) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
  }
}

void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

const std::vector<LogLine>& lines() { return record(); }

// Counts kept lines only.
std::size_t count(LogLevel level) {
  std::size_t n = 0;
  for (const auto& l : record()) n += l.level == level;
  return n;
}

void clear() { record().clear(); }
void setEcho(bool on) { echo() = on; }

}  // namespace engine::log
