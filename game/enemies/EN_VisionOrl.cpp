/*
 * Points the inherited sight logic at the second enemy by overriding the two hooks the base uses
 * to reach its enemy. The sensor beside it switches that enemy's muffler back on whenever it finds
 * it off.
 */
#include "game/enemies/EN_VisionOrl.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ST_AudioHD.h"
#include "game/enemies/EN_EnemigoOrl.h"

static const engine::ComponentClass<EN_VisionOrl> registration("EN_VisionOrl", [](auto& c) {
  c.template base<EN_Vision>();
  c.field("enemigoOrl", &EN_VisionOrl::enemigoOrl);
});

static const engine::ComponentClass<EN_SensorOrl> registrationSensor("EN_SensorOrl", [](auto& c) {
  c.field("enemigo", &EN_SensorOrl::enemigo);
});

// This and AvisarEnemigo must name the same enemy, or the journal would credit one with a sighting
// reported to the other.
const engine::SceneObject* EN_VisionOrl::ObjetoEnemigo() const { return enemigoOrl ? &enemigoOrl->object() : nullptr; }

void EN_VisionOrl::AvisarEnemigo(const engine::Vec3& posicion) {
  if (EN_EnemigoOrl* e = enemigoOrl.get()) e->Ruido(posicion, EN_EnemigoOrl::EventoEspecialOrl::Nulo);
}

void EN_SensorOrl::update() {
  const EN_EnemigoOrl* e = enemigo.get();
  if (!e) return;
  if (ST_AudioHD* a = e->audioHD.get(); a && !a->enabled()) a->setEnabled(true);
}
