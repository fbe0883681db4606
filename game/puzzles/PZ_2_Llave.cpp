/*
 * Turns the key by a small step each frame in a routine started at the beginning. The first
 * pick-up sets recogida, which ends the routine; nothing here clears the flag again.
 */
#include "game/puzzles/PZ_2_Llave.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<PZ_2_Llave> registration("PZ_2_Llave", [](auto& c) {
  c.template base<IT_Recogible>();
  c.operation("Rotar", &PZ_2_Llave::Rotar);
});

void PZ_2_Llave::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  VisibleParaMano = true;
  Rotar();
}

void PZ_2_Llave::Rotar() { startRoutine(Girar()); }

engine::Routine PZ_2_Llave::Girar() {
  while (!recogida) {
    // Scaled by frame time, so the speed does not depend on frame rate: a 0.02 s frame turns the
    // key 1.6 degrees.
    transform().setEulerAngles(transform().eulerAngles() +
                               engine::Vec3(0, gradosPorSegundo * engine::Time::deltaTime(), 0));
    co_await engine::NextFrame();
  }
}

void PZ_2_Llave::Interaccionar(Accion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Accion::Recoger) recogida = true;
}
