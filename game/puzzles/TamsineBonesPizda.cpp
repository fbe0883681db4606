/*
 * Turns a shot into a brief spring tug on this object's rigid body. Disparar hands the body cached
 * by awake to the tug helper and, only if the tug took hold, schedules Desenganchar to release it.
 */
#include "game/puzzles/TamsineBonesPizda.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<TamsineBonesPizda> registration("TamsineBonesPizda", [](auto& c) {
  // This name must match the string that Disparar passes to invoke.
  c.operation("Desenganchar", &TamsineBonesPizda::Desenganchar);
});

void TamsineBonesPizda::awake() { cuerpoHueso = object().getComponent<engine::RigidBody>(); }

void TamsineBonesPizda::Disparar(engine::Vec3 origen, engine::Vec3 direccion, float fuerza,
                                 engine::Vec3 posicion_hueso) {
  if (resorteTiron.Tirar(*this, cuerpoHueso.get(), origen, direccion, fuerza, posicion_hueso))
    invoke("Desenganchar", TironHueso::kDuracion);
}

void TamsineBonesPizda::Desenganchar() { resorteTiron.Soltar(); }
