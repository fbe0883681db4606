/*
 * Saves the local pose of each bone on waking, then moves the bones between physics and animation
 * through Fisica. Activar_Ragdoll lets them loose; Desactivar_Ragdoll starts a routine that hides
 * the body, stops the physics, restores the saved poses and then waits. ragdollActivo guards
 * against a second knock-down, and the routine's handle against a second recovery.
 */
#include "game/enemies/Ragdollchik.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<Ragdollchik> registration("Ragdollchik", [](auto& c) {
  c.field("animator", &Ragdollchik::animator);
  c.field("huesos", &Ragdollchik::huesos);
  c.field("pelvis", &Ragdollchik::pelvis);
  c.field("spine", &Ragdollchik::spine);
  c.field("rerotation", &Ragdollchik::rerotation);
  c.field("rerotation2", &Ragdollchik::rerotation2);
  c.field("kestraParent", &Ragdollchik::kestraParent);
  c.operation("Activar_Ragdoll", &Ragdollchik::Activar_Ragdoll);
  c.operation("Desactivar_Ragdoll", &Ragdollchik::Desactivar_Ragdoll);
});

void Ragdollchik::awake() {
  poses_.clear();
  for (const auto& h : huesos) {
    const engine::RigidBody* b = h.get();
    // A missing bone still gets an entry, because Reposar pairs poses_ and huesos by index;
    // skipping it would give each later bone its neighbour's pose.
    poses_.push_back(b ? Pose{b->transform().localPosition(), b->transform().localRotation()}
                       : Pose{{0, 0, 0}, engine::Quat(1, 0, 0, 0)});
  }
  ComprobarLugar();
}

bool Ragdollchik::ComprobarLugar() const {
  const engine::SceneObject* cuerpo = kestraParent.get();
  if (!cuerpo) return true;
  // Climbs from this component's own object to the root, so sitting directly on the body counts as
  // being inside it.
  for (const engine::Transform* t = &transform(); t; t = t->parent())
    if (&t->object() == cuerpo) {
      engine::log::error(object().path() + ": " + name() + " sits inside the body it hides (\"" + cuerpo->path() +
                         "\"); its recovery would stop halfway. Put it on the enemy root.");
      return false;
    }
  return true;
}

void Ragdollchik::Activar_Ragdoll() {
  if (ragdollActivo) return;
  Fisica(true);
  ragdollActivo = true;
}

void Ragdollchik::Desactivar_Ragdoll() {
  // The handle counts as running through the final wait too, so calls made during that second are
  // ignored.
  if (!rutinaDesactivar.running()) rutinaDesactivar = startRoutine(Desactivar());
}

engine::Routine Ragdollchik::Desactivar() {
  // The body is hidden first, so the jump of the bones back to their poses is not seen.
  if (engine::SceneObject* k = kestraParent.get()) k->setActive(false);
  if (engine::Animator* a = animator.get()) a->setEnabled(true);
  // Comes before Reposar: bones still under physics could be moved off their restored poses by
  // gravity and joints.
  Fisica(false);
  Reposar();
  ragdollActivo = false;
  co_await engine::Wait(kEsperaRecuperacion);
  rutinaDesactivar = {};
}

void Ragdollchik::Fisica(bool activa) {
  for (const auto& h : huesos) {
    engine::RigidBody* b = h.get();
    if (!b) continue;
    if (!activa) {  // no fall carried over into the next knock-down
      b->setVelocity({0, 0, 0});
      b->setAngularVelocity({0, 0, 0});
    }
    b->collisionDetection = activa ? engine::CollisionDetection::Continuous : engine::CollisionDetection::Discrete;
    b->isKinematic = !activa;
    b->useGravity = activa;
  }
}

void Ragdollchik::Reposar() {
  // Bounded by both lists, since huesos is public and may have changed in length since the poses
  // were saved.
  for (std::size_t i = 0; i < huesos.size() && i < poses_.size(); ++i)
    if (engine::RigidBody* b = huesos[i].get()) {
      b->transform().setLocalRotation(poses_[i].rotacion);
      b->transform().setLocalPosition(poses_[i].posicion);
    }
  // Copies one rest object's pose to a bone and does nothing if either is missing, which leaves
  // the bone on its saved pose.
  auto poner = [](engine::SceneObject* hueso, const engine::SceneObject* reposo) {
    if (!hueso || !reposo) return;
    engine::Transform& t = hueso->transform();
    const engine::Transform& r = reposo->transform();
    t.setLocalRotation(r.localRotation());
    // Side by side under one parent the local position is the same place, and exact.
    if (t.parent() == r.parent())
      t.setLocalPosition(r.localPosition());
    else
      t.setPosition(r.position());
  };
  // Runs after the loop so that the rest objects win over the saved poses. The pelvis goes first:
  // if the spine hangs below it, moving the pelvis later would carry the spine off its place.
  poner(pelvis.get(), rerotation.get());
  poner(spine.get(), rerotation2.get());
}
