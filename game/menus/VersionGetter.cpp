/*
 * Copies the application's version into the Text on its own object once, at start, if there is
 * one.
 */
#include "game/menus/VersionGetter.h"

#include "engine/app/Application.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

static const engine::ComponentClass<VersionGetter> registration("VersionGetter");

void VersionGetter::start() {
  ver = object().getComponent<engine::Text>();
  if (ver) ver->text = engine::Application::version();
}
