/*
 * Opens and closes the comic screen by swapping two canvases, and moves the sound from the menu to
 * the comic and back with them. comicAbierto ties the parts together: opening sets it, and both
 * the slide show's end event and the Escape key close through Desactivar_Comic, which tests it
 * first and clears it at the end.
 */
#include "game/menus/UI_Ver_Comic.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Escenas.h"
#include "game/core/SD_SonidosMenu.h"
#include "game/menus/UI_Diapositivas.h"

static const engine::ComponentClass<UI_Ver_Comic> registration("UI_Ver_Comic", [](auto& c) {
  c.field("canvasComic", &UI_Ver_Comic::canvasComic);
  c.field("canvasMenu", &UI_Ver_Comic::canvasMenu);
  c.field("diapositivas", &UI_Ver_Comic::diapositivas);
  c.field("musicaComic", &UI_Ver_Comic::musicaComic);
  c.field("audioMixerGroup", &UI_Ver_Comic::audioMixerGroup);
  c.operation("Activar_Comic", &UI_Ver_Comic::Activar_Comic);
  c.operation("Desactivar_Comic", &UI_Ver_Comic::Desactivar_Comic);
});

void UI_Ver_Comic::start() {
  if (!diapositivas) return;
  diapositivas->comic_Cerro.addListener([self = engine::Ref<UI_Ver_Comic>(this)] {
    if (self) self->Desactivar_Comic();
  });
  // Touches stay off until Activar_Comic turns them on, so taps on the menu do not drive the
  // hidden show.
  diapositivas->detectarToques = false;
}

void UI_Ver_Comic::update() {
  if (comicAbierto && engine::Input::getKeyDown("Escape")) Desactivar_Comic();
}

void UI_Ver_Comic::Activar_Comic() {
  if (canvasComic) canvasComic->setActive(true);
  if (canvasMenu) canvasMenu->setActive(false);
  if (musicaComic) musicaComic->play();
  // The menu's level drops from -10 to -80 dB on the mixer instead of the music being stopped, so
  // closing has just to put the level back.
  if (audioMixerGroup) audioMixerGroup->audioMixer().setFloat(ES_Mezclador::VolumenMenu, kVolumenMenuAbierto);
  if (diapositivas) {
    diapositivas->detectarToques = true;
    // The show may have moved on unseen while the screen was closed, hence the restart on opening.
    diapositivas->Reiniciar();
  }
  if (SD_SonidosMenu* sonidos = SD_SonidosMenu::sonidosMenu.get()) sonidos->ReproducirSonido(sonidos->seleccionar_2, 0.8f);
  comicAbierto = true;
}

void UI_Ver_Comic::Desactivar_Comic() {
  // The background show ends unseen too; a closed screen stays as it is (the menu canvas may be off
  // for a load, and the shop may hold the music down).
  if (!comicAbierto) return;
  if (canvasMenu) canvasMenu->setActive(true);
  if (canvasComic) canvasComic->setActive(false);
  if (musicaComic) musicaComic->stop();
  if (audioMixerGroup) audioMixerGroup->audioMixer().setFloat(ES_Mezclador::VolumenMenu, kVolumenMenuCerrado);
  if (diapositivas) diapositivas->detectarToques = false;
  // From here Escape is ignored, and an end event from the show returns at the guard above.
  comicAbierto = false;
}
