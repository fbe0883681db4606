#include "game/player/TPFromSecretPlaces.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

static const engine::ComponentClass<TPFromSecretPlaces> registration("TPFromSecretPlaces", [](auto& c) {
  c.field("Player", &TPFromSecretPlaces::Player);
  c.field("point1", &TPFromSecretPlaces::point1);
  c.field("player", &TPFromSecretPlaces::player);
  c.field("lerpTp", &TPFromSecretPlaces::lerpTp);
  c.field("SpecialInfo", &TPFromSecretPlaces::SpecialInfo);
  c.operation("PlayerTp", &TPFromSecretPlaces::PlayerTp);
});

void TPFromSecretPlaces::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag(ES_Tags::Jugador)) PlayerTp();
}

void TPFromSecretPlaces::PlayerTp() {
  if (tirando_) return;
  startRoutine(PullPlayerOut());
}

engine::Routine TPFromSecretPlaces::PullPlayerOut() {
  tirando_ = true;
  co_await engine::NextFrame();
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(SpecialInfo);
  if (engine::CharacterController* cc = player.get()) cc->setEnabled(false);
  lerpTp = true;
  Eventos::Registrar(Eventos::Teletransportado, Player.get(), "pulled out");
  co_await engine::Wait(kSegundosTirar);
  lerpTp = false;
  if (engine::CharacterController* cc = player.get()) cc->setEnabled(true);
  // The capsule back on enters the volume anew at the next physics step if it is still inside: that
  // entry is this pull's own, not a new one.
  co_await engine::NextFixedStep();
  tirando_ = false;
}

void TPFromSecretPlaces::fixedUpdate() {
  if (!lerpTp) return;
  engine::SceneObject* p = Player.get();
  const engine::SceneObject* destino = point1.get();
  if (!p || !destino) return;
  engine::Transform& t = p->transform();
  const engine::Transform& d = destino->transform();
  t.setPosition(t.position() + (d.position() - t.position()) * kPaso);
  t.setRotation(engine::math::nlerp(t.rotation(), d.rotation(), kPaso));
}
