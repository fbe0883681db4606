/*
 * Ties a spawn spot to the object placed on it: ObtenerPosicion records the object, Interaccionar
 * switches it on, and Olvidar clears the record.
 */
#include "game/interaction/OJ_Posicion.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Recogible.h"

// The names stand in the order of the Grupo values, 0 to 11, so a new group needs the same place
// in both lists.
static const engine::RegisterEnum<OJ_Posicion::Grupo> grupoNames({
    "TamañoPequeño",
    "TamañoGrande",
    "TamañoMuyGrande",
    "Bateria",
    "Screw",
    "Crank",
    "piece2",
    "piece4",
    "leverControl",
    "Wire",
    "StartKey",
    "Note",
});

static const engine::ComponentClass<OJ_Posicion> registration("OJ_Posicion", [](auto& c) {
  c.field("grupo", &OJ_Posicion::grupo);
  c.field("interactivoActivar", &OJ_Posicion::interactivoActivar);
  c.operation("Interaccionar", &OJ_Posicion::Interaccionar);
});

engine::Transform& OJ_Posicion::ObtenerPosicion(IT_Interactivo* objeto) {
  // A later call replaces the earlier object, which this spot then no longer switches on.
  interactivoActivar = objeto;
  return transform();
}

void OJ_Posicion::Interaccionar() {
  IT_Interactivo* objeto = interactivoActivar.get();
  if (!objeto) return;
  // For an object that is not an IT_Recogible the cast gives null, the test fails and the object
  // is switched on.
  if (const auto* item = dynamic_cast<const IT_Recogible*>(objeto); item && (item->_recodigo || item->Suprimido()))
    return;
  objeto->object().setActive(true);
}

void OJ_Posicion::Olvidar(const IT_Interactivo* objeto) {
  if (objeto && interactivoActivar.get() == objeto) interactivoActivar.reset();
}
