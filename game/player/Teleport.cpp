#include "game/player/Teleport.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<Teleport> registration("Teleport", [](auto& c) {
  c.field("teleportTarget", &Teleport::teleportTarget);
  c.field("thePlayer", &Teleport::thePlayer);
});

void Teleport::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(ES_Tags::Jugador)) return;
  engine::SceneObject* jugador = thePlayer.get();
  const engine::SceneObject* destino = teleportTarget.get();
  if (!jugador || !destino) return;
  engine::CharacterController* cc = jugador->getComponent<engine::CharacterController>();
  const bool activo = cc && cc->enabled();
  if (activo) cc->setEnabled(false);
  jugador->transform().setPosition(destino->transform().position());
  if (activo) cc->setEnabled(true);
  Eventos::Registrar(Eventos::Teletransportado, jugador, destino->name());
}
