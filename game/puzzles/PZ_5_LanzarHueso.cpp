/*
 * Hands a shotgun hit to the bone's spring and times its release: Disparar starts the pull and
 * Desenganchar ends it.
 */
#include "game/puzzles/PZ_5_LanzarHueso.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<PZ_5_LanzarHueso> registration("PZ_5_LanzarHueso", [](auto& c) {
  c.operation("Desenganchar", &PZ_5_LanzarHueso::Desenganchar);
});

void PZ_5_LanzarHueso::awake() { cuerpo = object().getComponent<engine::RigidBody>(); }

void PZ_5_LanzarHueso::Disparar(engine::Vec3 origen, engine::Vec3 direccion, float fuerza,
                                engine::Vec3 posicion_hueso) {
  // A release is scheduled only when Tirar returns true. The string must match the operation name
  // registered above.
  if (muelle.Tirar(*this, cuerpo.get(), origen, direccion, fuerza, posicion_hueso))
    invoke("Desenganchar", TironHueso::kDuracion);
}

void PZ_5_LanzarHueso::Desenganchar() { muelle.Soltar(); }
