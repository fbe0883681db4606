#pragma once
// Image: a textured (or plain coloured) rectangle. A Filled image shows only `fillAmount` (0 to 1) of
// itself: a bar that grows from `fillOrigin` (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top)
// or a circle sweep (Radial360: from 0 bottom, 1 right, 2 top, 3 left; clockwise or not).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::shared_ptr<Texture> sprite;  // none: a plain rectangle of `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // drawn clamped to 0 ... 1
};

}  // namespace engine
