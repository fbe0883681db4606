/*
 * Catches, holds and throws out one prize at a time. Trigger reports keep objetoAgarrado and
 * objetoEnZona up to date, IntentarRecoger attaches that prize to the claw, and Soltar frees it
 * and schedules Liberar, which ends the hold. The expected order is CerrarGancho, IntentarRecoger,
 * Soltar.
 */
#include "game/puzzles/PZ_3_Gancho.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<PZ_3_Gancho> registration("PZ_3_Gancho", [](auto& c) {
  c.field("animator", &PZ_3_Gancho::animator);
  c.field("posicionExpulsion", &PZ_3_Gancho::posicionExpulsion);
  c.field("fuerzaExpulsion", &PZ_3_Gancho::fuerzaExpulsion);
  // Soltar schedules Liberar by this name, so the two strings must stay the same.
  c.operation("Liberar", &PZ_3_Gancho::Liberar);
});

namespace {
// The prize's own object: the collider's body's object when it has one.
engine::SceneObject& premioDe(engine::Collider& c) {
  if (engine::RigidBody* b = c.attachedRigidbody()) return b->object();
  return c.object();
}
}  // namespace

void PZ_3_Gancho::onTriggerStay(engine::Collider& other) {
  engine::SceneObject& o = premioDe(other);
  if (!o.compareTag(ES_Tags::ObjetoDeMaquina)) return;
  objetoAgarrado = &o;
  objetoEnZona = true;
}

// Only the flag is cleared; the reference stays, so IntentarRecoger must test both. If another
// prize is still inside, its next stay report sets the flag again.
void PZ_3_Gancho::onTriggerExit(engine::Collider& other) {
  if (premioDe(other).compareTag(ES_Tags::ObjetoDeMaquina)) objetoEnZona = false;
}

void PZ_3_Gancho::Disparar(const std::string& disparador) {
  engine::Animator* a = animator.get();
  if (!a) return;
  // Both triggers are cleared first, so an earlier request not yet used up cannot play after the
  // new one.
  a->resetTrigger(kDisparadorAbrir);
  a->resetTrigger(kDisparadorCerrar);
  a->setTrigger(disparador);
}

void PZ_3_Gancho::CerrarGancho() {
  if (sujetando) return;
  Disparar(kDisparadorCerrar);
}

void PZ_3_Gancho::IntentarRecoger() {
  engine::SceneObject* premio = objetoAgarrado.get();
  if (!objetoEnZona || sujetando || !premio) return;
  premio->transform().setParent(&transform(), true);
  sujetando = true;
  Eventos::Registrar(Eventos::PremioAgarrado, premio);
}

void PZ_3_Gancho::Soltar() {
  // With nothing held, the claw just opens and no Liberar is scheduled.
  if (sujetando) {
    if (engine::SceneObject* premio = objetoAgarrado.get()) {
      premio->transform().setParent(nullptr, true);
      if (engine::RigidBody* body = premio->getComponent<engine::RigidBody>()) {
        body->collisionDetection = engine::CollisionDetection::Continuous;
        body->isKinematic = false;
        body->useGravity = true;
      }
    }
    invoke("Liberar", kEsperaLiberar);
  }
  Disparar(kDisparadorAbrir);
}

void PZ_3_Gancho::Liberar() {
  engine::SceneObject* premio = objetoAgarrado.get();
  if (premio) {
    if (const engine::SceneObject* salida = posicionExpulsion.get()) {
      if (engine::RigidBody* body = premio->getComponent<engine::RigidBody>())
        body->setPosition(salida->transform().position());
      premio->transform().setPosition(salida->transform().position());
    }
    // Set after the move to the chute. Without a chute object the prize is thrown from wherever it
    // has fallen.
    if (engine::RigidBody* body = premio->getComponent<engine::RigidBody>()) body->setVelocity(fuerzaExpulsion);
    premio->setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
    Eventos::Registrar(Eventos::PremioExpulsado, premio);
  }
  // Done even if the prize has vanished during the wait; otherwise the claw would refuse to close
  // or grab again.
  sujetando = false;
  objetoAgarrado.reset();
}
