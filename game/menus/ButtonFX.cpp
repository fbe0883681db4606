/*
 * Plays a button's hover and click clips through one shared audio source, from two operations
 * registered by name.
 */
#include "game/menus/ButtonFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<ButtonFX> registration("ButtonFX", [](auto& c) {
  c.field("myFx", &ButtonFX::myFx);
  c.field("hoverFx", &ButtonFX::hoverFx);
  c.field("clickFx", &ButtonFX::clickFx);
  c.operation("HoverSound", &ButtonFX::HoverSound);
  c.operation("ClickSound", &ButtonFX::ClickSound);
});

void ButtonFX::HoverSound() {
  // A button without a source or without this clip simply stays silent.
  if (myFx && hoverFx) myFx->playOneShot(hoverFx);
}

void ButtonFX::ClickSound() {
  if (myFx && clickFx) myFx->playOneShot(clickFx);
}
