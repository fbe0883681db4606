/*
 * Plays menu sounds on one of two sources and publishes itself through the static `sonidosMenu` in
 * awake, so callers must come after that.
 */
#include "game/core/SD_SonidosMenu.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<SD_SonidosMenu> registration("SD_SonidosMenu", [](auto& c) {
  c.field("fuente1", &SD_SonidosMenu::fuente1);
  c.field("fuente2", &SD_SonidosMenu::fuente2);
  c.field("seleccionar_1", &SD_SonidosMenu::seleccionar_1);
  c.field("seleccionar_2", &SD_SonidosMenu::seleccionar_2);
  c.field("whoosh", &SD_SonidosMenu::whoosh);
});

void SD_SonidosMenu::awake() { sonidosMenu = this; }

void SD_SonidosMenu::ReproducirSonido(const std::shared_ptr<engine::AudioClip>& audioClip, float volumen) {
  // The second source is considered only while the first plays. Without `fuente1` nothing sounds,
  // even if `fuente2` exists.
  engine::AudioSource* fuente = fuente1 && fuente1->isPlaying() ? fuente2.get() : fuente1.get();
  if (!fuente) return;
  fuente->clip = audioClip;
  fuente->volume = volumen;
  fuente->play();
}
