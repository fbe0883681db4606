/*
 * Applies the stored button opacity and wall look to a game scene and chooses the screen for the
 * end of a level. start loads the stored values and finds the walls; update then copies the slider
 * to the buttons and the store, and reads the wall choice again, so a choice stored while the
 * scene runs shows by the next update.
 */
#include "game/menus/LevelAcceptGame.h"

#include "engine/app/StoredSettings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"

using engine::StoredSettings;

static const engine::ComponentClass<LevelAcceptGame> registration("LevelAcceptGame", [](auto& c) {
  c.field("levelGame", &LevelAcceptGame::levelGame);
  c.field("sliderOpacity", &LevelAcceptGame::sliderOpacity);
  c.field("buttomsCanv", &LevelAcceptGame::buttomsCanv);
  c.field("ToggleOffOn", &LevelAcceptGame::ToggleOffOn);
  c.field("EscapeScreen", &LevelAcceptGame::EscapeScreen);
  c.field("FinalEscapeScreen", &LevelAcceptGame::FinalEscapeScreen);
  c.operation("InfoAfterHarrowmere", &LevelAcceptGame::InfoAfterHarrowmere);
});

void LevelAcceptGame::start() {
  // With no stored level, levelGame keeps the value set in the scene.
  if (StoredSettings::has(ES_Claves::Nivel)) levelGame = StoredSettings::getInt(ES_Claves::Nivel);
  if (buttomsCanv && StoredSettings::has(ES_Claves::OpacidadBotones))
    buttomsCanv->alpha = StoredSettings::getFloat(ES_Claves::OpacidadBotones);
  // The slider has to take the loaded opacity here, because update copies the slider back to the
  // buttons and the store. Without this step the slider's own starting value would overwrite the
  // player's setting on the first update.
  if (sliderOpacity && buttomsCanv) sliderOpacity->setValue(buttomsCanv->alpha);
  FlashWall = world().findWithTag(ES_Tags::ParedFlash);
  NormalWall = world().findWithTag(ES_Tags::ParedNormal);
  Collid = world().findWithTag(ES_Tags::ParedColision);
  AplicarPared();
}

void LevelAcceptGame::update() {
  if (sliderOpacity && buttomsCanv) {
    buttomsCanv->alpha = sliderOpacity->value();
    StoredSettings::setFloat(ES_Claves::OpacidadBotones, buttomsCanv->alpha);
    StoredSettings::save();  // writes only when the value changed
  }
  AplicarPared();
}

void LevelAcceptGame::AplicarPared() {
  // Until the player has stored a choice, both walls stay as the scene has them.
  if (!StoredSettings::has(ES_Claves::EleccionPared)) return;
  ToggleOffOn = StoredSettings::getInt(ES_Claves::EleccionPared);
  // 0 shows the normal wall and 1 the flash wall; any other number changes neither, though
  // ToggleOffOn already holds it.
  if (ToggleOffOn != 0 && ToggleOffOn != 1) return;
  if (NormalWall) NormalWall->setActive(ToggleOffOn == 0);
  if (FlashWall) FlashWall->setActive(ToggleOffOn == 1);
}

void LevelAcceptGame::InfoAfterHarrowmere() {
  if (levelGame == kNivelFinal) {
    // Hides the ordinary screen before showing the final one, so the two are not up together.
    if (EscapeScreen) EscapeScreen->setActive(false);
    if (FinalEscapeScreen) {
      FinalEscapeScreen->setActive(true);
      Eventos::Registrar(Eventos::PantallaEscapeFinal, FinalEscapeScreen.get());
    }
  } else if (EscapeScreen) {
    EscapeScreen->setActive(true);
  }
}
