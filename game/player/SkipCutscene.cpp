#include "game/player/SkipCutscene.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<SkipCutscene> registration("SkipCutscene", [](auto& c) {
  c.field("_introCutscene", &SkipCutscene::_introCutscene);
  c.field("_introSkipTime", &SkipCutscene::_introSkipTime);
  c.field("delay", &SkipCutscene::delay);
  c.field("CutsceneEmpty", &SkipCutscene::CutsceneEmpty);
  c.operation("StartCoroSkipping", &SkipCutscene::StartCoroSkipping);
});

void SkipCutscene::StartCoroSkipping() {
  startRoutine(Saltar());
}

engine::Routine SkipCutscene::Saltar() {
  engine::TimelinePlayer* linea = _introCutscene.get();
  if (!linea || linea->time() >= _introSkipTime) co_return;
  linea->setTime(_introSkipTime);
  co_await engine::Wait(delay);
  if (engine::SceneObject* despues = CutsceneEmpty.get()) despues->setActive(true);
}
