/*
 * Opens a chest for a player who carries the key, or shows a hint. The opening is a coroutine: it
 * marks the chest open, plays the sound, activates the goat and records the event, then turns the
 * chest's own transform over several frames. Abrir is also a scene operation, and called that way
 * it needs no key.
 */
#include "game/puzzles/PZ_2_Baul.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_2_Llave.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_2_Baul> registration("PZ_2_Baul", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("cabra", &PZ_2_Baul::cabra);
  c.field("velocidadGiro", &PZ_2_Baul::velocidadGiro);
  c.field("_grados", &PZ_2_Baul::_grados);
  c.operation("Abrir", &PZ_2_Baul::Abrir);
});

void PZ_2_Baul::start() {
  pista = PZ_Textos::BaulCerrado;
  VisibleParaMano = !abierta;
}

void PZ_2_Baul::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // Once open, the chest ignores further uses, without even a hint.
  if (accion != Accion::Recoger || seSolto || abierta) return;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && cartera->Contiene<PZ_2_Llave>())
    Abrir();
  else
    Puzles::Pista(pista);
}

void PZ_2_Baul::Abrir() { startRoutine(RutinaAbrir()); }

engine::Routine PZ_2_Baul::RutinaAbrir() {
  // Set before the turn begins, so uses during the three seconds are already refused.
  abierta = true;
  Puzles::Sonar(&Sonidos::baulAbriendose, transform().position(), 0.7f);
  if (engine::SceneObject* c = cabra.get()) c->setActive(true);
  Eventos::Registrar(Eventos::BaulAbierto, &object());
  const double inicio = engine::Time::time();
  // The target is a full local rotation, so any y or z turn is eased to zero as well.
  const engine::Quat destino = engine::math::euler(_grados, 0, 0);
  while (engine::Time::time() - inicio < kDuracionApertura) {
    // The share of the remaining turn made this frame: 0.02 at rate 1 and 0.02 s frames, which
    // leaves about 5% after three seconds. The clamp makes a 1.5 s frame land on the target
    // instead of passing it.
    const float t = std::clamp(velocidadGiro * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().setLocalRotation(engine::math::nlerp(transform().localRotation(), destino, t));
    co_await engine::NextFrame();
  }
}
