/*
 * Each frame measures the distance to the key in `llave` and pins it once it is nearer than
 * kAlcance. DR_Dron reads llaveEnIman to turn its next Recoger into taking the key, then calls
 * SoltarLlave.
 */
#include "game/puzzles/DR_Iman.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<DR_Iman> registration("DR_Iman", [](auto& c) {
  c.field("posicionLlave", &DR_Iman::posicionLlave);
  c.field("rotacionLlave", &DR_Iman::rotacionLlave);
  c.field("llave", &DR_Iman::llave);
  c.operation("Atraer", &DR_Iman::Atraer);
  c.operation("SoltarLlave", &DR_Iman::SoltarLlave);
});

void DR_Iman::start() { llaveEnIman = false; }

void DR_Iman::update() {
  const engine::SceneObject* l = llave.get();
  if (l && glm::distance(l->transform().position(), transform().position()) < kAlcance) Atraer();
}

void DR_Iman::Atraer() {
  engine::SceneObject* l = llave.get();
  if (!l) return;
  if (engine::RigidBody* body = l->getComponent<engine::RigidBody>()) {
    // Physics has to let go of the key, or gravity would pull it off the pose set below.
    body->collisionDetection = engine::CollisionDetection::Discrete;
    body->isKinematic = true;
    body->useGravity = false;
  }
  if (engine::Collider* c = l->getComponent<engine::Collider>()) c->isTrigger = true;
  l->transform().setParent(&transform(), false);
  l->transform().setLocalPosition(posicionLlave);
  l->transform().setLocalEulerAngles(rotacionLlave);
  // update calls Atraer again on every frame in range; testing the flag before setting it records
  // the event once per catch.
  if (!llaveEnIman) Eventos::Registrar(Eventos::LlaveEnIman, l);
  llaveEnIman = true;
}

void DR_Iman::SoltarLlave() {
  if (engine::SceneObject* l = llave.get())
    if (engine::Collider* c = l->getComponent<engine::Collider>()) c->isTrigger = false;
  llaveEnIman = false;
  // With the reference kept, the next update could find the key in range and catch it again.
  llave.reset();
}
