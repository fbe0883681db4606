/*
 * Watches the two puzzle counts each frame and fires the exit event when both match their targets.
 * The counts are public fields that this code only reads; whatever collects the items must raise
 * them. It also drives the global fog and writes the level flag, which SaveDataPrefs and
 * SecretLightPref read at their own start.
 */
#include "game/core/SceneCellarManager.h"

#include <string>

#include "engine/app/StoredSettings.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<SceneCellarManager> registration("SceneCellarManager", [](auto& c) {
  c.field("piecesAmount", &SceneCellarManager::piecesAmount);
  c.field("booksAmount", &SceneCellarManager::booksAmount);
  c.field("CounterDoorLockerPieces", &SceneCellarManager::CounterDoorLockerPieces);
  c.field("CounterBooks", &SceneCellarManager::CounterBooks);
  c.field("FinalDisblock", &SceneCellarManager::FinalDisblock);
  c.field("ownColor", &SceneCellarManager::ownColor);
  c.field("on", &SceneCellarManager::on);
  c.field("Escape", &SceneCellarManager::Escape);
  c.operation("SavePrefs", &SceneCellarManager::SavePrefs);
  c.operation("NullPrefs", &SceneCellarManager::NullPrefs);
  c.operation("ChColor", &SceneCellarManager::ChColor);
  c.operation("toMainMenu", &SceneCellarManager::toMainMenu);
  c.operation("reloadScene", &SceneCellarManager::reloadScene);
  c.operation("backToHotel", &SceneCellarManager::backToHotel);
});

void SceneCellarManager::start() {
  engine::RenderSettings::fogDensity = kNieblaInicial;
  engine::RenderSettings::fogColor = engine::Color(0, 0, 0, 1);
  // The flag is stored as 0 right away, so quitting or reloading before SavePrefs runs leaves it
  // cleared, even if an earlier visit had set it.
  NullPrefs();
}

void SceneCellarManager::update() {
  // The text is rebuilt every frame, for example "2 encontrados", so a changed count needs no
  // notification.
  if (CounterDoorLockerPieces) CounterDoorLockerPieces->text = std::to_string(piecesAmount) + kSufijoContador;
  if (CounterBooks) CounterBooks->text = std::to_string(booksAmount) + kSufijoContador;
  // Equalities: overshooting either count never opens the way out.
  if (piecesAmount == kPiezas && booksAmount == kLibros && Escape) {
    Eventos::Registrar(Eventos::BodegaAbierta, &object());
    FinalDisblock.invoke();
    Escape = false;
  }
}

void SceneCellarManager::SavePrefs() {
  on = 1;
  engine::StoredSettings::setInt(ES_Claves::BanderaNivel, on);
  engine::StoredSettings::save();
}

void SceneCellarManager::NullPrefs() {
  on = 0;
  engine::StoredSettings::setInt(ES_Claves::BanderaNivel, on);
  engine::StoredSettings::save();
}

void SceneCellarManager::ChColor() {
  // Replaces the dense black fog from start. Nothing in this class brings that back until start
  // runs again.
  engine::RenderSettings::fogColor = ownColor;
  engine::RenderSettings::fogDensity = kNieblaPropia;
}

// Every way out of a scene sets the time scale back to 1: the pause leaves it at 0.
void SceneCellarManager::toMainMenu() {
  engine::Time::setTimeScale(1);
  ES_EscenaCargando::CargarConPanel(ES_Escenas::Menu);
}

void SceneCellarManager::reloadScene() {
  engine::Time::setTimeScale(1);
  world().loadScene(world().activeSceneIndex());
}

// The level flag is not written here, so SavePrefs must have run earlier for the next scene to
// find it at 1.
void SceneCellarManager::backToHotel() {
  engine::Time::setTimeScale(1);
  ES_EscenaCargando::CargarConPanel(ES_Escenas::Juego);
}
