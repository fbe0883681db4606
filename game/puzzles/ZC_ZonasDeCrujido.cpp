/*
 * Decides once, at start, whether the object holding the boards is active, so a later change of
 * difficulty has no effect here.
 */
#include "game/puzzles/ZC_ZonasDeCrujido.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoJuego.h"

static const engine::ComponentClass<ZC_ZonasDeCrujido> registration("ZC_ZonasDeCrujido", [](auto& c) {
  c.field("zonas", &ZC_ZonasDeCrujido::zonas);
});

void ZC_ZonasDeCrujido::start() {
  using D = ES_EstadoJuego::Dificultad;
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto d = estado ? estado->dificultad() : std::nullopt;
  // With no game state d is empty, and the first test ends the expression before *d is read.
  const bool activas = d && (*d == D::Extremo || *d == D::Dificil || *d == D::Fantasma);
  if (engine::SceneObject* z = zonas.get()) z->setActive(activas);
}
