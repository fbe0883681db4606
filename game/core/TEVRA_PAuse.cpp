/*
 * Pause does its immediate part and hands the rest to a private routine, while Unpause finishes
 * within the call; both are registered as operations, so scenes can reach them by name.
 */
#include "game/core/TEVRA_PAuse.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

static const engine::ComponentClass<TEVRA_PAuse> registration("TEVRA_PAuse", [](auto& c) {
  c.field("tmscl", &TEVRA_PAuse::tmscl);
  c.field("Lookpad", &TEVRA_PAuse::Lookpad);
  c.field("Settings", &TEVRA_PAuse::Settings);
  c.field("Close", &TEVRA_PAuse::Close);
  c.operation("Pause", &TEVRA_PAuse::Pause);
  c.operation("Unpause", &TEVRA_PAuse::Unpause);
});

void TEVRA_PAuse::Pause() {
  if (Close) Close->interactable = false;
  if (Settings) Settings->interactable = false;
  if (Lookpad) Lookpad->setActive(false);
  startRoutine(pause());
}

engine::Routine TEVRA_PAuse::pause() {
  // The wait counts game time, so it has to come before the scale drops to 0; after that it would
  // not end.
  co_await engine::Wait(kEsperaPausa);
  engine::Time::setTimeScale(0);
  if (Settings) Settings->interactable = true;
  if (Close) Close->interactable = true;
}

void TEVRA_PAuse::Unpause() {
  engine::Time::setTimeScale(tmscl);
  if (Lookpad) Lookpad->setActive(true);
}

engine::Routine TEVRA_PAuse::unpause() {
  co_await engine::Wait(kEsperaReanudar);
  engine::Time::setTimeScale(tmscl);
}
