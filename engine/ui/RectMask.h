#pragma once
// RectMask: clips everything below its object to its rectangle, both for drawing and for taps (the
// viewport of a scroll view). Needs a RectTransform on the same object.
#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
