#pragma once
// One raw input happening, as a backend (the window) or an input script reports it. Positions are
// screen pixels with the origin at the bottom left and y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    Key,          // `key` went down or up (`down`)
    MouseMove,    // the pointer is now at `position`; the move counts toward the frame's mouse delta
    MouseDelta,   // relative motion `delta` without moving the pointer (a captured pointer)
    MouseButton,  // `button` (0 left, 1 right, 2 middle) went down or up (`down`) at the pointer
    MouseScroll,  // wheel turned by `delta` (y up away from the user)
    TouchDown,    // finger `fingerId` touched at `position`
    TouchMove,    // finger `fingerId` moved to `position`
    TouchUp,      // finger `fingerId` lifted (at `position` when `hasPosition`)
    TouchCancel,  // the system took finger `fingerId` away
    Text,         // `text` typed (UTF-8)
  };
  Kind kind = Kind::Key;
  Key key = Key::None;
  bool down = false;
  Vec2 position{0};
  bool hasPosition = false;  // TouchUp only: `position` is where the finger lifted
  Vec2 delta{0};
  int button = 0;
  int fingerId = 0;  // 0 or more; the UI event system calls the mouse pointer -1
  std::string text;

  static InputEvent keyEvent(Key k, bool isDown) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = k;
    e.down = isDown;
    return e;
  }
  static InputEvent mouseMove(Vec2 p) {
    InputEvent e;
    e.kind = Kind::MouseMove;
    e.position = p;
    return e;
  }
  static InputEvent mouseDelta(Vec2 d) {
    InputEvent e;
    e.kind = Kind::MouseDelta;
    e.delta = d;
    return e;
  }
  static InputEvent mouseButton(int b, bool isDown) {
    InputEvent e;
    e.kind = Kind::MouseButton;
    e.button = b;
    e.down = isDown;
    return e;
  }
  static InputEvent mouseScroll(Vec2 d) {
    InputEvent e;
    e.kind = Kind::MouseScroll;
    e.delta = d;
    return e;
  }
  static InputEvent touchDown(int id, Vec2 p) {
    InputEvent e;
    e.kind = Kind::TouchDown;
    e.fingerId = id;
    e.position = p;
    return e;
  }
  static InputEvent touchMove(int id, Vec2 p) {
    InputEvent e;
    e.kind = Kind::TouchMove;
    e.fingerId = id;
    e.position = p;
    return e;
  }
  static InputEvent touchUp(int id) {
    InputEvent e;
    e.kind = Kind::TouchUp;
    e.fingerId = id;
    return e;
  }
  static InputEvent touchCancel(int id) {
    InputEvent e;
    e.kind = Kind::TouchCancel;
    e.fingerId = id;
    return e;
  }
  static InputEvent typed(std::string t) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(t);
    return e;
  }
};

}  // namespace engine
