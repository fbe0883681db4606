/*
 * Keeps the chosen level and the list's position in the stored settings: LevelAct writes both when
 * a level is picked, and start reads them back.
 */
#include "game/menus/LevelSelector.h"

#include "engine/app/StoredSettings.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Escenas.h"
#include "game/menus/swipe.h"

using engine::StoredSettings;

static const engine::ComponentClass<LevelSelector> registration("LevelSelector", [](auto& c) {
  c.field("Dificulty_level", &LevelSelector::Dificulty_level);
  c.field("Swipe", &LevelSelector::Swipe);
  c.operation("LevelAct", &LevelSelector::LevelAct);
});

void LevelSelector::start() {
  if (StoredSettings::has(ES_Claves::Nivel)) Dificulty_level = StoredSettings::getInt(ES_Claves::Nivel);
  YoyoScrol();
}

void LevelSelector::LevelAct(int level) {
  Dificulty_level = level;
  StoredSettings::setInt(ES_Claves::Nivel, level);
  // Saved before the list is looked at, so the level is kept even when no list is set.
  StoredSettings::save();
  if (Swipe) {
    StoredSettings::setFloat(ES_Claves::PosicionLista, Swipe->scroll_pos);
    StoredSettings::save();
  }
}

void LevelSelector::YoyoScrol() {
  // With nothing stored, scroll_pos is left untouched rather than set to 0.
  if (Swipe && StoredSettings::has(ES_Claves::PosicionLista))
    Swipe->scroll_pos = StoredSettings::getFloat(ES_Claves::PosicionLista);
}
