#pragma once
// RawImage: a rectangle that shows a camera's RenderTexture as it is (a live screen inside the
// interface). `uvRect` picks the part of the texture shown, in texture units from the bottom left.
// Until the texture has been drawn into, and without one, it is a plain rectangle of `color`.
#include <memory>

#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<RenderTexture> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
