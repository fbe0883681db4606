#include "game/player/SphrNew.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/IT_Interactivo.h"

static const engine::ComponentClass<SphrNew> registration("SphrNew", [](auto& c) {
  c.field("distanciaMaxima", &SphrNew::distanciaMaxima);
  c.field("layerMask", &SphrNew::layerMask);
  c.field("SphereRad", &SphrNew::SphereRad);
});

void SphrNew::update() { ActualizarVision(transform()); }

void SphrNew::ActualizarVision(const engine::Transform& t) {
  const auto hits = engine::Physics::sphereCastAll({t.position(), t.forward()}, SphereRad, distanciaMaxima, layerMask);
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::SceneObject* objeto = hit.object();
    if (!objeto) continue;
    IT_Interactivo* interactivo = objeto->getComponent<IT_Interactivo>();
    ElementoEnVista2 = interactivo;
    if (!objeto->compareTag(ES_Tags::Interactivo)) break;
    if (FloatingUINew* icono = interactivo ? interactivo->FloatingUIB.get() : nullptr) {
      icono->Ready = true;
    } else if (!avisado_) {
      avisado_ = true;
      engine::log::warning("SphrNew: " + objeto->path() + " is tagged " + ES_Tags::Interactivo +
                           " but has no interactive component with a floating icon");
    }
  }
}
