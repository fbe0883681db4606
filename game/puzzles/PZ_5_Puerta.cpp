/*
 * Shows a hint on the padlocked door until Destruir breaks it. Destruir counts puzzle 5 as solved,
 * switches off the door's collider and turns latch and padlock into loose bodies thrown at random.
 * destruida ends the hints, blocks a second break and feeds AlgunaEnPie, which looks over the
 * doors in the world.
 */
#include "game/puzzles/PZ_5_Puerta.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_5_Puerta> registration("PZ_5_Puerta", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("collider", &PZ_5_Puerta::collider);
  c.field("candado", &PZ_5_Puerta::candado);
  c.field("cierre", &PZ_5_Puerta::cierre);
  c.operation("Destruir", &PZ_5_Puerta::Destruir);
});

void PZ_5_Puerta::start() {
  pista = PZ_Textos::PuertaCandado;
  VisibleParaMano = true;
}

void PZ_5_Puerta::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (!destruida && !seSolto) Puzles::Pista(pista);
}

// True while at least one door is unbroken; false when there is no world or it holds no door.
bool PZ_5_Puerta::AlgunaEnPie() {
  engine::World* w = engine::World::currentOrNull();
  if (!w) return false;
  for (const PZ_5_Puerta* p : w->findObjectsOfType<PZ_5_Puerta>())
    if (!p->destruida) return true;
  return false;
}

void PZ_5_Puerta::Destruir() {
  if (destruida) return;
  Puzles::Resuelto(5, object());
  if (engine::Collider* c = collider.get()) c->setEnabled(false);
  engine::RigidBody* cuerpos[2] = {nullptr, nullptr};
  engine::SceneObject* partes[2] = {cierre.get(), candado.get()};
  for (int i = 0; i < 2; ++i)
    if (partes[i]) {
      cuerpos[i] = partes[i]->getComponent<engine::RigidBody>();
      if (engine::RigidBody* b = cuerpos[i]) {
        // Continuous detection keeps small, fast parts from passing through thin surfaces between
        // steps. The body must stop being kinematic before it gets its velocity below, as a
        // kinematic one is not moved by physics.
        b->collisionDetection = engine::CollisionDetection::Continuous;
        b->isKinematic = false;
        b->useGravity = true;
      }
    }
  // Four draws in a fixed order: latch velocity, padlock velocity, latch spin, padlock spin.
  engine::Vec3 valores[4];
  // The draws are made even if a part or its body is missing, so the random sequence advances by
  // the same amount each time.
  for (engine::Vec3& v : valores) v = Utilidades::VectorRandom(engine::Vec3(0), -kImpulso, kImpulso, 0);
  if (cuerpos[0]) cuerpos[0]->setVelocity(valores[0]);
  if (cuerpos[1]) cuerpos[1]->setVelocity(valores[1]);
  if (cuerpos[0]) cuerpos[0]->setAngularVelocity(valores[2]);
  if (cuerpos[1]) cuerpos[1]->setAngularVelocity(valores[3]);
  for (engine::SceneObject* p : partes)
    if (p)
      for (engine::Collider* c : p->getComponents<engine::Collider>()) c->setEnabled(true);
  // Set near the end: during the steps above AlgunaEnPie still counts this door as standing, while
  // the event below is registered with the door already broken.
  destruida = true;
  VisibleParaMano = false;
  Eventos::Registrar(Eventos::CandadoRoto, &object());
}
