#pragma once
// Keyboard keys by name. The names are the ones input scripts and the game's key bindings use:
// "A"-"Z", "0"-"9", "Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift",
// "LeftControl", "RightControl", "LeftAlt", "Up", "Down", "Left", "Right", "F1"-"F12".
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Space,
  Escape,
  Return,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  Up,
  Down,
  Left,
  Right,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// The key of a name, compared without regard to letter case; Key::None when the name is unknown.
Key keyFromName(std::string_view name);
// The canonical name of a key ("" for Key::None).
std::string_view keyName(Key key);

}  // namespace engine
