/*
 * Translates key names to Key values and back through one table indexed by the enum's numeric
 * value, so both directions share the same spelling.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Entry i names the key whose value is i, so the order must follow Key exactly: "0" sits at index
// 27 and Key::Digit0 is 27.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Space",
    "Escape",
    "Return",
    "Tab",
    "Backspace",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "Up",
    "Down",
    "Left",
    "Right",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
};

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, so each char goes through unsigned
  // char first.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

Key keyFromName(std::string_view name) {
  if (name.empty()) return Key::None;
  // Index 0 is the empty name of Key::None, so the search starts past it.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (equalNoCase(kNames[i], name)) return static_cast<Key>(i);
  return Key::None;
}

std::string_view keyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

}  // namespace engine
