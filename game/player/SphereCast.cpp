#include "game/player/SphereCast.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/interaction/FloatingUINew.h"
#include "game/interaction/IT_Interactivo.h"

static const engine::ComponentClass<SphereCast> registration("SphereCast", [](auto& c) {
  c.field("SphereRadius", &SphereCast::SphereRadius);
  c.field("maxDistance", &SphereCast::maxDistance);
  c.field("layerMask", &SphereCast::layerMask);
});

void SphereCast::update() {
  castOrigin = transform().position();
  castDirection = transform().forward();
  currentHitDistance = maxDistance;
  floatingUIsGO.clear();
  const auto hits = engine::Physics::sphereCastAll({castOrigin, castDirection}, SphereRadius, maxDistance, layerMask);
  for (const engine::RaycastHit& hit : hits) {
    engine::SceneObject* objeto = hit.object();
    if (!objeto) continue;
    IT_Interactivo* interactivo = objeto->getComponent<IT_Interactivo>();
    ElementoEnVista2 = interactivo;
    if (objeto->compareTag(ES_Tags::Interactivo)) {
      FloatingUINew* icono = interactivo ? interactivo->FloatingUIB.get() : nullptr;
      if (icono) {
        icono->Ready = true;
      } else if (!avisado_) {
        // A scene error, but not one to stop the game for: the object simply shows no icon.
        avisado_ = true;
        engine::log::warning("SphereCast: " + objeto->path() + " is tagged " + ES_Tags::Interactivo +
                             " but has no interactive component with a floating icon");
      }
    }
    currentHitDistance = objeto->compareTag(ES_Tags::Suelo) ? hit.distance : maxDistance;
  }
}
