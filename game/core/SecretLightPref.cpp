/*
 * Fires an event repeatedly while `on` is 1. start takes `on` from the level flag, whereas On and
 * Off store it under a separate key.
 */
#include "game/core/SecretLightPref.h"

#include "engine/app/StoredSettings.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Escenas.h"

static const engine::ComponentClass<SecretLightPref> registration("SecretLightPref", [](auto& c) {
  c.field("on", &SecretLightPref::on);
  c.field("OnEnable", &SecretLightPref::OnEnable);
  c.operation("On", &SecretLightPref::On);
  c.operation("Off", &SecretLightPref::Off);
});

void SecretLightPref::start() {
  if (engine::StoredSettings::has(ES_Claves::BanderaNivel))
    on = engine::StoredSettings::getInt(ES_Claves::BanderaNivel);
  if (on == 1) OnEnable.invoke();
}

void SecretLightPref::update() {
  // On and Off act within the scene through this test: after Off the event stops firing, but
  // nothing undoes what it already switched on.
  if (on == 1) OnEnable.invoke();
}

void SecretLightPref::On() {
  on = 1;
  engine::StoredSettings::setInt(ES_Claves::LuzSecreta, on);
  engine::StoredSettings::save();
}

void SecretLightPref::Off() {
  on = 0;
  engine::StoredSettings::setInt(ES_Claves::LuzSecreta, on);
  engine::StoredSettings::save();
}
