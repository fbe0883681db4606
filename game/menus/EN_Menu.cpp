/*
 * Runs the menu character as a chain of delayed calls: start books the first switch, and each
 * ReproducirTrigger books the next one and the two sound changes that follow it. estadoTrigger
 * tells which animation comes next, 1 for primerTrigger and 2 for segundoTrigger.
 */
#include "game/menus/EN_Menu.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_Menu> registration("EN_Menu", [](auto& c) {
  c.field("animator", &EN_Menu::animator);
  c.field("tecleando", &EN_Menu::tecleando);
  c.field("murmullo", &EN_Menu::murmullo);
  c.field("primerTrigger", &EN_Menu::primerTrigger);
  c.field("segundoTrigger", &EN_Menu::segundoTrigger);
  c.operation("ReproducirTrigger", &EN_Menu::ReproducirTrigger);
  c.operation("ResetearTriggers", &EN_Menu::ResetearTriggers);
  c.operation("DesactivarAudioSource", &EN_Menu::DesactivarAudioSource);
  c.operation("ReactivarAudioSource", &EN_Menu::ReactivarAudioSource);
});

void EN_Menu::start() {
  estadoTrigger = 1;
  invoke("ReproducirTrigger", engine::Random::range(5.0f, 8.0f));
}

void EN_Menu::ReproducirTrigger() {
  // Clears both triggers first, so that one still pending from an earlier switch cannot fire
  // alongside the new one.
  ResetearTriggers();
  if (estadoTrigger == 2) {
    // Typing stops at once on this branch; on the other it runs on until DesactivarAudioSource,
    // 0.4 s later.
    if (tecleando) tecleando->stop();
    if (animator) animator->setTrigger(segundoTrigger);
    estadoTrigger = 1;
  } else if (estadoTrigger == 1) {
    if (animator) animator->setTrigger(primerTrigger);
    estadoTrigger = 2;
  } else {
    // Any other state leaves before the calls below are booked, which ends the chain.
    return;
  }
  // The next switch is at least 15 s away, so the sound changes at 0.4 s and 4.7 s come well
  // before it.
  invoke("ReproducirTrigger", engine::Random::range(15.0f, 20.0f));
  invoke("DesactivarAudioSource", 0.4f);
  invoke("ReactivarAudioSource", 4.7f);
}

void EN_Menu::ResetearTriggers() {
  if (!animator) return;
  animator->resetTrigger(primerTrigger);
  animator->resetTrigger(segundoTrigger);
}

void EN_Menu::DesactivarAudioSource() {
  if (tecleando) tecleando->stop();
  if (murmullo) murmullo->play();
}

void EN_Menu::ReactivarAudioSource() {
  if (tecleando) tecleando->play();
}
