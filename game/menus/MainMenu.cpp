/*
 * Gives the menu's buttons their actions, each a single engine call: load the scene, quit, or set
 * the quality level.
 */
#include "game/menus/MainMenu.h"

#include "engine/app/Application.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

static const engine::ComponentClass<MainMenu> registration("MainMenu", [](auto& c) {
  c.field("level", &MainMenu::level);
  c.operation("startGame", &MainMenu::startGame);
  c.operation("exitGame", &MainMenu::exitGame);
  c.operation("LowQuality", &MainMenu::LowQuality);
  c.operation("MediumQuality", &MainMenu::MediumQuality);
  c.operation("UltraQuality", &MainMenu::UltraQuality);
});

// The index is passed on unchecked, so it must be set to a scene that is in the build.
void MainMenu::startGame() { world().loadScene(level); }

void MainMenu::exitGame() { engine::Application::quit(); }

// The three buttons stand for levels 0, 1 and 2, so the engine's quality levels must keep that
// order.
void MainMenu::LowQuality() { engine::Quality::setLevel(0); }

void MainMenu::MediumQuality() { engine::Quality::setLevel(1); }

void MainMenu::UltraQuality() { engine::Quality::setLevel(2); }
