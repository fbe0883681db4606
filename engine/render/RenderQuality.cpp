#include "engine/render/RenderQuality.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace engine {

const RenderQuality& RenderQuality::forLevel(int level) {
  static const RenderQuality kLevels[6] = {
      {0.5f, 1, false, false},  // 0: a quarter of the pixels, one light, no extras
      {0.67f, 1, true, false}, {0.75f, 2, true, true}, {0.85f, 4, true, true},
      {1.0f, 4, true, true},   {1.0f, 8, true, true},  // 5: everything at full size
  };
  return kLevels[std::clamp(level, 0, 5)];
}

const RenderQuality& RenderQuality::current() { return forLevel(Quality::level()); }

}  // namespace engine
