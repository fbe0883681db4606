/*
 * Tugs a rigid body along a shot by tying it with a spring to an anchor placed further along the
 * line. Tirar looks for the surface behind, builds the anchor if there is none, then places it and
 * connects the body; Soltar disconnects the body and leaves the anchor for the next tug. Nothing
 * here times the tug, so the caller must schedule Soltar.
 */
#include "game/puzzles/TironHueso.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Tags.h"

bool TironHueso::Tirar(engine::Component& duenio, engine::RigidBody* cuerpo, const engine::Vec3& origen,
                       const engine::Vec3& direccion, float fuerza, const engine::Vec3& posicion_hueso) {
  engine::RaycastHit pared;
  const int mascara =
      engine::Layers::mask({ES_Tags::Estatico.c_str(), ES_Tags::Estatico_F.c_str(), ES_Tags::Interactivo_C.c_str()});
  if (!engine::Physics::raycast(origen, direccion, pared, kAlcance, mascara, engine::QueryTriggers::Ignore))
    return false;
  if (!cuerpo) {
    engine::log::warning(duenio.object().path() + ": a shot bone without a rigid body");
    return false;
  }
  if (!resorte_) {
    engine::SceneObject& ancla = duenio.world().createObject(kNombreObjeto);
    auto& body = ancla.addComponent<engine::RigidBody>();
    body.collisionDetection = engine::CollisionDetection::Discrete;
    // Kinematic, so the spring moves the bone and not the anchor.
    body.isKinematic = true;
    auto& joint = ancla.addComponent<engine::SpringJoint>();
    joint.spring = kResorte;
    joint.autoConfigureConnectedAnchor = false;
    resorte_ = &joint;
  }
  const float d1 = glm::distance(origen, posicion_hueso);
  const float d2 = glm::distance(origen, pared.point);
  const float d3 = glm::distance(posicion_hueso, pared.point);
  // With the bone at 10 m and fuerza 2, a wall at 11 m is nearer than 12, so the anchor goes to 10
  // + 1 = 11, on the wall; a wall at 20 m leaves it at 12.
  const float distancia = d2 < d1 + fuerza ? d1 + d3 : d1 + fuerza;
  engine::SpringJoint* joint = resorte_.get();
  joint->object().transform().setPosition(origen + glm::normalize(direccion) * distancia);
  joint->setConnectedBody(cuerpo);
  return true;
}

void TironHueso::Soltar() {
  if (engine::SpringJoint* joint = resorte_.get()) joint->setConnectedBody(nullptr);
}
