/*
 * Counts pushes in pasos and moves the grate directly until the limit, then hands it to physics
 * and sets caido, which ends both further pushes and the prompt. A delayed call to AlColisionar
 * finishes the fall.
 */
#include "game/puzzles/CD_Conducto.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<CD_Conducto> registration("CD_Conducto", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("colliderFisico", &CD_Conducto::colliderFisico);
  c.field("rigibody", &CD_Conducto::rigibody);
  c.field("cambioPosicion", &CD_Conducto::cambioPosicion);
  c.field("boxCollider", &CD_Conducto::boxCollider);
  c.operation("AlColisionar", &CD_Conducto::AlColisionar);
});

void CD_Conducto::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || caido) return;
  // The test comes before the increment: pasos 0 to 4 shift the grate, and at 5 the next push
  // falls through to the throw.
  if (pasos < pasosMaximos) {
    transform().setPosition(transform().position() + cambioPosicion);
    ++pasos;
    Eventos::Registrar(Eventos::RejillaEmpujada, &object(), std::to_string(pasos));
    return;
  }
  if (engine::SceneObject* fisico = colliderFisico.get())
    fisico->setLayer(engine::Layers::nameToLayer(ES_Tags::Fantasma));
  if (engine::RigidBody* rb = rigibody.get()) {
    rb->collisionDetection = engine::CollisionDetection::Continuous;
    rb->isKinematic = false;
    rb->useGravity = true;
    // The throw follows the push direction on the ground and ignores its height: a cambioPosicion
    // of (0.02, 0, 0) gives a velocity of (2, 2, 0).
    rb->setVelocity({100 * cambioPosicion.x, 2, 100 * cambioPosicion.z});
    rb->setAngularVelocity(Utilidades::VectorRandom(engine::Vec3(0), 0.25f, 0.75f, 0));
  }
  caido = true;
  Eventos::Registrar(Eventos::RejillaCaida, &object());
  invoke("AlColisionar", kEsperaAterrizaje);
}

void CD_Conducto::AlColisionar() {
  if (engine::BoxCollider* c = boxCollider.get()) c->isTrigger = false;
  Puzles::Sonar(&Sonidos::metal_1, transform().position(), kVolumen);
}
