#include "game/player/TV_Effect.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<TV_Effect> registration("TV_Effect", [](auto& c) {
  c.field("_TV_Material", &TV_Effect::_TV_Material);
  c.field("_hardScan", &TV_Effect::_hardScan);
  c.field("_resolution", &TV_Effect::_resolution);
});

void TV_Effect::start() {
  material_ = _TV_Material ? _TV_Material->clone() : nullptr;
}

void TV_Effect::onRenderImage() {
  engine::Material* m = material_.get();
  if (!m) return;
  m->shader = kShader;
  m->setFloat(kHardScan, _hardScan);
  m->setFloat(kResolution, _resolution);
}
