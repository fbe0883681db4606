/*
 * Looks its agent up once at start, then each frame compares two positions and, inside the radius,
 * sends the agent after the player again.
 */
#include "game/enemies/EnemyDemo.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<EnemyDemo> registration("EnemyDemo", [](auto& c) {
  c.field("player", &EnemyDemo::player);
  c.field("MobDistanceRun", &EnemyDemo::MobDistanceRun, engine::Range::atLeast(0));
});

void EnemyDemo::start() { agente_ = object().getComponent<engine::NavAgent>(); }

void EnemyDemo::update() {
  const engine::SceneObject* p = player.get();
  engine::NavAgent* a = agente_.get();
  if (!p || !a) return;
  const engine::Vec3 aqui = transform().position();
  const engine::Vec3 jugador = p->transform().position();
  // Out of range nothing is sent, so this code leaves the agent with the last destination it was
  // given.
  if (glm::distance(aqui, jugador) < MobDistanceRun) a->setDestination(jugador);
}
