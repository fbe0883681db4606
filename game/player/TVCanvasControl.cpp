#include "game/player/TVCanvasControl.h"

#include "engine/scene/Registry.h"
#include "game/player/TV_Effect.h"

static const engine::ComponentClass<TVCanvasControl> registration("TVCanvasControl", [](auto& c) {
  c.field("_tv", &TVCanvasControl::_tv);
  c.operation("Resolution", &TVCanvasControl::Resolution);
});

void TVCanvasControl::Resolution(float f) {
  if (TV_Effect* t = _tv.get()) t->_resolution = f;
}
