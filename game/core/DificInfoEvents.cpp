/*
 * Compares the list position with five separate bands on each update and invokes the event of the
 * one it lies in. Nothing is remembered between updates, so a resting list keeps invoking the same
 * event.
 */
#include "game/core/DificInfoEvents.h"

#include "engine/scene/Registry.h"
#include "game/menus/swipe.h"

static const engine::ComponentClass<DificInfoEvents> registration("DificInfoEvents", [](auto& c) {
  c.field("swipe", &DificInfoEvents::swipe);
  c.field("Pract", &DificInfoEvents::Pract);
  c.field("Easy", &DificInfoEvents::Easy);
  c.field("normal", &DificInfoEvents::normal);
  c.field("hard", &DificInfoEvents::hard);
  c.field("extreme", &DificInfoEvents::extreme);
});

void DificInfoEvents::update() {
  if (!swipe) return;
  const float p = swipe->scroll_pos;
  // Every bound is exclusive.
  if (p > -0.04f && p < 0.07f) Pract.invoke();
  // A position of 0.1 invokes Easy; exactly 0.24 or 0.25 invokes nothing.
  if (p > 0.08f && p < 0.24f) Easy.invoke();
  if (p > 0.25f && p < 0.4f) normal.invoke();
  if (p > 0.41f && p < 0.57f) hard.invoke();
  if (p > 0.58f && p < 1.0f) extreme.invoke();
}
