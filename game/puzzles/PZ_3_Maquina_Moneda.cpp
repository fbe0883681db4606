/*
 * Shakes the machine on a press and then creates a coin with a downward push and a random spin.
 * The whole sequence is one routine, and lanzando stays set from its start to its end so that
 * presses in between are ignored.
 */
#include "game/puzzles/PZ_3_Maquina_Moneda.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_3_Maquina_Moneda> registration("PZ_3_Maquina_Moneda", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("monedaPlantilla", &PZ_3_Maquina_Moneda::monedaPlantilla);
});

void PZ_3_Maquina_Moneda::onEnable() { VisibleParaMano = true; }

void PZ_3_Maquina_Moneda::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto || lanzando) return;
  rutinaMoneda = startRoutine(LanzarMoneda());
}

engine::Routine PZ_3_Maquina_Moneda::LanzarMoneda() {
  lanzando = true;
  // The resting angles. Each shake step is offset from these, not from the current pose, so the
  // shaking cannot drift.
  const engine::Vec3 angulos = transform().localEulerAngles();
  Puzles::Sonar(&Sonidos::maquina_ganaste, transform().position(), kVolumen);
  float tiempo = kDuracionVibracion;
  // Zero still counts: from 1.5 in steps of 0.07 the loop runs 22 times, about 1.54 seconds of
  // waiting.
  while (tiempo >= 0) {
    transform().setLocalEulerAngles(angulos + Utilidades::VectorRandom(engine::Vec3(0), 0, magnitudVibracion, 0));
    co_await engine::Wait(kPasoVibracion);
    tiempo -= kPasoVibracion;
  }
  // Restored before the coin's position and direction are worked out, since both depend on the
  // machine's rotation.
  transform().setLocalEulerAngles(angulos);
  if (monedaPlantilla) {
    const engine::Vec3 punto = transform().transformPoint(desplazamientoMoneda);
    engine::SceneObject& moneda = world().instantiate(*monedaPlantilla, punto, engine::Quat(1, 0, 0, 0));
    if (engine::RigidBody* body = moneda.getComponent<engine::RigidBody>()) {
      body->collisionDetection = engine::CollisionDetection::Continuous;
      body->isKinematic = false;
      body->useGravity = true;
      body->setVelocity(-transform().up() * velocidadMoneda);
      body->setAngularVelocity(Utilidades::VectorRandom(engine::Vec3(0), 1, 7.5f, 0));
    }
    Eventos::Registrar(Eventos::MonedaEntregada, &moneda);
  } else {
    engine::log::warning("PZ_3_Maquina_Moneda: no coin template on " + object().name());
  }
  rutinaMoneda = {};
  // Reached with or without a template, so a machine lacking one can still be used again.
  lanzando = false;
}
