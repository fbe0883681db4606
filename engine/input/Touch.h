#pragma once
#include "engine/core/Math.h"

namespace engine {

// Began on the frame the finger comes down; Moved or Stationary while it stays; Ended on the frame it
// lifts (the touch is still listed on that frame and gone on the next); Canceled when the system took it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};       // screen pixels, origin bottom left
  Vec2 deltaPosition{0};  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
