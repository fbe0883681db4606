/*
 * Multiplies five properties of each listed wind zone in place, skipping unset entries. No base
 * values are kept: with valor 2 a radius of 10 becomes 20, then 40 on the next call.
 */
#include "game/player/WindZoneController.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<WindZoneController> registration("WindZoneController", [](auto& c) {
  c.field("windZones", &WindZoneController::windZones);
  c.field("valor", &WindZoneController::valor);
  c.operation("Aplicar", &WindZoneController::Aplicar);
});

void WindZoneController::Aplicar() {
  for (const engine::Ref<engine::WindZone>& z : windZones) {
    engine::WindZone* w = z.get();
    if (!w) continue;
    w->radius *= valor;
    w->windMain *= valor;
    w->windTurbulence *= valor;
    w->windPulseMagnitude *= valor;
    w->windPulseFrequency *= valor;
  }
}
