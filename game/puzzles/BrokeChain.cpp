/*
 * Records the break before firing the scene event, whose listeners may remove the very object
 * being recorded.
 */
#include "game/puzzles/BrokeChain.h"

#include "engine/scene/Registry.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<BrokeChain> registration("BrokeChain", [](auto& c) {
  c.field("eventShoot", &BrokeChain::eventShoot);
  c.operation("EvSh", &BrokeChain::EvSh);
});

void BrokeChain::EvSh() {
  Eventos::Registrar(Eventos::CadenaRota, &object());
  eventShoot.invoke();
}
