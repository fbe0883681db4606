/*
 * Moves the jaw in two separate ways: Abrir restarts an animator state, while Girar starts a
 * routine that turns the transform itself.
 */
#include "game/enemies/EN_Mandibula.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"

static const engine::ComponentClass<EN_Mandibula> registration("EN_Mandibula", [](auto& c) {
  c.field("animator", &EN_Mandibula::animator);
  c.field("tiempoDeRotacion", &EN_Mandibula::tiempoDeRotacion, engine::Range::atLeast(0));
  c.field("grados", &EN_Mandibula::grados);
  c.operation("Abrir", &EN_Mandibula::Abrir);
  // The operation named Rotar is bound to Girar, which starts the private routine.
  c.operation("Rotar", &EN_Mandibula::Girar);
});

void EN_Mandibula::Abrir() {
  engine::Animator* a = animator.get();
  if (!a) return;
  a->rebind();
  a->play(kEstadoAbrir);
}

void EN_Mandibula::Girar() { startRoutine(Rotar()); }

engine::Routine EN_Mandibula::Rotar() {
  rotando = true;
  float t = 0;
  const engine::Quat inicio = transform().localRotation();
  const engine::Quat fin = inicio * engine::Quat(glm::radians(engine::Vec3(grados, 0, 0)));
  while (t < 1) {
    transform().setLocalRotation(glm::normalize(glm::lerp(inicio, fin, t)));
    // A zero swing time ends at once.
    t = tiempoDeRotacion > 0 ? t + engine::Time::deltaTime() / tiempoDeRotacion : 1;
    co_await engine::NextFrame();
  }
  // The loop ends without showing t at 1 or above, so the end pose is set here. With a 0.25 s
  // swing and 0.1 s frames, t runs 0, 0.4, 0.8, 1.2.
  transform().setLocalRotation(fin);
  co_await engine::Wait(kEspera);
  transform().setLocalRotation(inicio);
  rotando = false;
}
