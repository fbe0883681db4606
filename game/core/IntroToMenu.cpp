/*
 * Waits kEspera seconds after the component starts, then loads the menu scene, using a routine so
 * frames keep running.
 */
#include "game/core/IntroToMenu.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"

static const engine::ComponentClass<IntroToMenu> registration("IntroToMenu");

void IntroToMenu::start() { startRoutine(IrAlMenu()); }

engine::Routine IntroToMenu::IrAlMenu() {
  co_await engine::Wait(kEspera);
  world().loadScene(ES_Escenas::Menu);
}
