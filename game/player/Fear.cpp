/*
 * Runs the fear meter from two routines and lateUpdate(). Scare() starts TurnTo(), which holds the
 * player while it swings him round, and ScareRoutine(), which raises level and clears cooling on
 * the frames when the ghost is in view. lateUpdate() treats cooling as a signal for one frame:
 * when cleared, it checks for the fatal level and sets the flag again; when still set, it drains
 * level and finally disables the component.
 */
#include "game/player/Fear.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"

static const engine::ComponentClass<Fear> registration("Fear", [](auto& c) {
  c.field("level", &Fear::level);
  c.field("fatalLevel", &Fear::fatalLevel);
  c.field("coolOff", &Fear::coolOff);
  c.field("turnSpeed", &Fear::turnSpeed);
  c.field("fearAura", &Fear::fearAura);
  c.field("OnDeath", &Fear::OnDeath);
});

bool Fear::LooksAtGhost(const engine::Vec3& directionToGhost, const engine::Vec3& directionForward) {
  // The limit applies to either side of the view direction, so the cone is 150 degrees across.
  return engine::math::angleBetween(directionToGhost, directionForward) < kAnguloMirada;
}

// In awake, not start: a calm meter is disabled, and start waits for the first enable.
void Fear::awake() {
  if (const engine::Image* aura = fearAura.get()) auraColour = aura->color;
  motor = object().getComponent<FP_Controller>();
  jugador_ = object().getComponent<JG_Jugador>();
}

void Fear::Scare(const engine::Vec3& position, float force, std::function<bool()> isActive) {
  // Only the heading: the root stays upright whether the ghost floats above or crouches below.
  engine::Vec3 hacia = position - transform().position();
  hacia.y = 0;
  // A position straight above or below gives no heading, so the present rotation serves as the
  // target.
  const engine::Quat target =
      glm::length(hacia) > 1e-4f ? engine::math::lookRotation(hacia, engine::math::up()) : transform().rotation();
  // A stopped turn never reaches its own release, so the hold is given back here. Otherwise,
  // without a JG_Jugador, the new turn would record the motor as already off and leave it off.
  if (giro_) {
    stopRoutine(giro_);
    Sujetar(false);
  }
  giro_ = startRoutine(TurnTo(target));
  startRoutine(ScareRoutine(position, force, std::move(isActive)));
}

void Fear::Sujetar(bool sujetar) {
  if (JG_Jugador* j = jugador_.get()) {
    if (sujetar)
      j->Bloquear(MotivoBloqueo::GiroMiedo);
    else
      j->Liberar(MotivoBloqueo::GiroMiedo);
    return;
  }
  FP_Controller* m = motor.get();
  if (!m) return;
  if (sujetar) {
    // Remembered so that a motor that was already off is not switched on by the release.
    motorEncendido_ = m->enabled();
    m->setEnabled(false);
  } else if (motorEncendido_) {
    m->setEnabled(true);
  }
}

engine::Routine Fear::TurnTo(engine::Quat target) {
  Sujetar(true);
  const engine::Quat inicio = transform().rotation();
  const double comienzo = engine::Time::time();
  // A half turn at 360 degrees per second takes 0.5 s; a turnSpeed of zero or less snaps to the
  // target on the next frame.
  const double duracion = turnSpeed > 0 ? engine::math::angleBetween(inicio, target) / turnSpeed : 0;
  for (;;) {
    // Waiting before the first check keeps even a zero-length turn from ending inside
    // startRoutine(), so giro_ is assigned before it is cleared below.
    co_await engine::NextFrame();
    const double transcurrido = engine::Time::time() - comienzo;
    if (transcurrido >= duracion) break;
    transform().setRotation(engine::math::nlerp(inicio, target, static_cast<float>(transcurrido / duracion)));
  }
  transform().setRotation(target);
  giro_ = {};
  Sujetar(false);
}

engine::Routine Fear::ScareRoutine(engine::Vec3 position, float force, std::function<bool()> isActive) {
  // The ghost's own collider would block the sight line; triggers (zones) never do.
  const int mascara = ~(1 << engine::Layers::nameToLayer(ES_Tags::Fantasma));
  while (isActive && isActive()) {
    co_await engine::NextFrame();
    const engine::Vec3 desde = transform().position();
    const engine::Vec3 hacia = position - desde;
    const float distancia = glm::length(hacia);
    // The distance test comes first because the ray direction below is divided by it.
    if (distancia < 1e-5f || !LooksAtGhost(hacia, transform().forward())) continue;
    if (engine::Physics::raycast(desde, hacia / distancia, distancia, mascara, engine::QueryTriggers::Ignore)) continue;
    level += force * engine::Time::deltaTime();
    // A calm meter has disabled itself, and lateUpdate() must run again to test the level and tint
    // the aura.
    if (!enabled()) setEnabled(true);
    cooling = false;
  }
}

void Fear::lateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (cooling) {
    // With coolOff 1 and a 0.02 s frame, a level under 0.02 becomes 0 instead of going negative.
    // The rest of this call still runs, so the aura gets the final level too.
    if (level < coolOff * dt) {
      setEnabled(false);
      level = 0;
    } else {
      level -= coolOff * dt;
    }
    if (level < fatalLevel) muerto_ = false;
  } else {
    // Once per rise past the fatal level: OnDeath is bound to a catch, which counts every call.
    if (level >= fatalLevel && !muerto_) {
      muerto_ = true;
      Eventos::Registrar(Eventos::MiedoMaximo, &object());
      OnDeath.invoke();
    }
    // Set again each time, so cooling resumes as soon as a frame passes without ScareRoutine()
    // raising the level.
    cooling = true;
  }
  if (engine::Image* aura = fearAura.get()) {
    engine::Color c = auraColour;
    c.w = fatalLevel > 0 ? level / fatalLevel : 1;
    aura->color = c;
  }
}
