/*
 * Gathers the tagged icon objects once, after a delay, and then switches them as a group. Until
 * the delay ends the list is empty and both switches do nothing.
 */
#include "game/interaction/FloatingUI_Manager.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/NombresEscena.h"

static const engine::ComponentClass<FloatingUI_Manager> registration("FloatingUI_Manager", [](auto& c) {
  c.field("disableOnStart", &FloatingUI_Manager::disableOnStart);
  c.operation("enableImages", &FloatingUI_Manager::enableImages);
  c.operation("disableImages", &FloatingUI_Manager::disableImages);
});

void FloatingUI_Manager::start() { startRoutine(waitAssign()); }

engine::Routine FloatingUI_Manager::waitAssign() {
  co_await engine::Wait(kEsperaRecoger);
  FloatingImages.clear();
  // A snapshot: icons tagged later are not in it, and destroyed ones read as null and are skipped.
  for (engine::SceneObject* o : world().findAllWithTag(NombresEscena::IconoFlotante)) FloatingImages.emplace_back(o);
}

void FloatingUI_Manager::enableImages() {
  for (const auto& r : FloatingImages)
    if (engine::SceneObject* o = r.get()) o->setActive(true);
}

void FloatingUI_Manager::disableImages() {
  for (const auto& r : FloatingImages)
    if (engine::SceneObject* o = r.get()) o->setActive(false);
}

void FloatingUI_Manager::update() {
  // Repeated every frame, so enableImages lasts only until the next update while the flag is set.
  if (disableOnStart) disableImages();
}
