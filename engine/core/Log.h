#pragma once
// Logging with three levels. Every line goes to stderr (unless muted) and to the in-memory record
// that tests and headless reports read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Lines written since the last clear(), in order (the latest 10,000 to 20,000 of them).
const std::vector<LogLine>& lines();
std::size_t count(LogLevel level);
void clear();
// Stops echoing to stderr (the record is still kept); headless runs and tests mute the echo.
void setEcho(bool echo);
const char* levelName(LogLevel level);
}  // namespace log

}  // namespace engine
