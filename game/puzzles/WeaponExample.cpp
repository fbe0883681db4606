/*
 * Polls the input each frame to shoot or reload, then writes the current count to the label. Shoot
 * spends a cartridge and sets when update may fire again, while Reload starts a routine that
 * refills the count after reloadTime. The recargando flag keeps update from starting a second
 * reload, but does not hold back shots.
 */
#include "game/puzzles/WeaponExample.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/player/FP_Input.h"

static const engine::ComponentClass<WeaponExample> registration("WeaponExample", [](auto& c) {
  c.field("playerInput", &WeaponExample::playerInput);
  c.field("shootRate", &WeaponExample::shootRate);
  c.field("reloadTime", &WeaponExample::reloadTime);
  c.field("ammoCount", &WeaponExample::ammoCount);
  c.field("rotulo", &WeaponExample::rotulo);
  c.operation("Shoot", &WeaponExample::Shoot);
  c.operation("Reload", &WeaponExample::Reload);
});

// The count set before start doubles as the capacity that reloads return to.
void WeaponExample::start() { municionMaxima = ammoCount; }

void WeaponExample::update() {
  if (const FP_Input* entrada = playerInput.get()) {
    if (entrada->Shoot() && engine::Time::time() > proximoDisparo) Shoot();
    if (entrada->Reload() && !recargando && ammoCount < municionMaxima) Reload();
  }
  if (engine::Text* texto = rotulo.get()) texto->text = kRotulo + std::to_string(ammoCount);
}

void WeaponExample::Shoot() {
  if (ammoCount <= 0) {
    engine::log::info(kTextoVacio);
  } else {
    engine::log::info(kTextoDisparo);
    --ammoCount;
  }
  // Set on an empty shot too, so the log is paced the same way: after a shot at 2.00 s with a rate
  // of 0.15, update waits until past 2.15.
  proximoDisparo = static_cast<float>(engine::Time::time()) + shootRate;
}

void WeaponExample::Reload() { startRoutine(recargar()); }

engine::Routine WeaponExample::recargar() {
  recargando = true;
  engine::log::info(kTextoRecargando);
  co_await engine::Wait(reloadTime);
  // Sets the full count instead of adding to it, so shots fired during the wait are made up as
  // well.
  ammoCount = municionMaxima;
  engine::log::info(kTextoRecargado);
  recargando = false;
}
