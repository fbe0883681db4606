/*
 * Hands out patrol points and puts an enemy back on one after a knock-down. ObtenerPunto3 and
 * ObtenerPuntoOrl only raise a flag; update draws a point each frame until one is accepted, moves
 * the enemy there, and starts a routine that finishes the return a second later. Both enemies
 * share chosenOne and nerbyPoint, which hold just the latest draw, so the routines do not rely on
 * them.
 */
#include "game/enemies/EN_Recorrido.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/enemies/EN_VisionOrl.h"
#include "game/enemies/IKnowYouNerby.h"

static const engine::ComponentClass<EN_Recorrido> registration("EN_Recorrido", [](auto& c) {
  c.field("puntosRecorrido", &EN_Recorrido::puntosRecorrido);
  c.field("kestraParent", &EN_Recorrido::kestraParent);
  c.field("kestraParentOrl", &EN_Recorrido::kestraParentOrl);
  c.operation("ObtenerPunto3", &EN_Recorrido::ObtenerPunto3);
  c.operation("ObtenerPuntoOrl", &EN_Recorrido::ObtenerPuntoOrl);
});

namespace {

engine::SceneObject* puntoAlAzar(const std::vector<engine::Ref<engine::SceneObject>>& puntos) {
  if (puntos.empty()) return nullptr;
  // The integer range leaves out its upper bound: five points give indexes 0 to 4. The drawn
  // reference may still be empty, so callers check for null.
  return puntos[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(puntos.size())))].get();
}

}  // namespace

engine::Vec3 EN_Recorrido::ObtenerPunto() const {
  const engine::SceneObject* p = puntoAlAzar(puntosRecorrido);
  // With no points, or when the drawn one is gone, the position of this component's own object is
  // returned.
  return p ? p->transform().position() : transform().position();
}

engine::Vec3 EN_Recorrido::ObtenerPuntoMasLejano(const engine::Vec3& origen) const {
  engine::Vec3 mejor{0, 0, 0};
  float distancia = 0;
  for (const auto& r : puntosRecorrido) {
    const engine::SceneObject* p = r.get();
    if (!p) continue;
    const float d = glm::distance(origen, p->transform().position());
    if (d > distancia) {
      distancia = d;
      mejor = p->transform().position();
    }
  }
  return mejor;
}

std::vector<std::string> EN_Recorrido::ComprobarPuntos() const {
  std::vector<std::string> fuera;
  auto comprobar = [&](const engine::SceneObject* p, const std::string& papel) {
    if (!p) return;
    engine::NavMeshHit hit;
    if (engine::NavMesh::samplePosition(p->transform().position(), kAlcanceMalla, engine::NavMesh::kAllAreas, hit))
      return;
    fuera.push_back(p->name());
    engine::log::error(name() + ": " + papel + " \"" + p->name() + "\" is off the navigation mesh");
  };
  for (const auto& r : puntosRecorrido) {
    comprobar(r.get(), "patrol point");
    // This is logged but not added to the returned list, which names only points off the mesh. In
    // update, a point without the component counts as free.
    if (const engine::SceneObject* p = r.get(); p && !p->getComponent<IKnowYouNerby>())
      engine::log::error(name() + ": patrol point \"" + p->name() + "\" has no IKnowYouNerby");
  }
  if (const EN_Enemigo* e = enemigo.get()) {
    comprobar(e->SpawnHesperaPoint.get(), "reappearance point");
    comprobar(e->spawnCapcan.get(), "trap spot");
  }
  if (const EN_EnemigoOrl* e = enemigoOrl.get()) comprobar(e->SpawnHesperaPoint.get(), "reappearance point");
  return fuera;
}

void EN_Recorrido::start() {
  // The enemies must be found before the check, which reads their reappearance and trap points
  // through these references.
  enemigo = world().findObjectOfType<EN_Enemigo>();
  enemigoOrl = world().findObjectOfType<EN_EnemigoOrl>();
  ComprobarPuntos();
}

void EN_Recorrido::update() {
  if (findPoint) {
    chosenOne = puntoAlAzar(puntosRecorrido);
    nerbyPoint = chosenOne ? chosenOne->getComponent<IKnowYouNerby>() : nullptr;
    EN_Enemigo* e = enemigo.get();
    // A refused draw leaves findPoint set, so the next frame draws again, possibly the same point.
    if (chosenOne && e && !(nerbyPoint && nerbyPoint->nerby)) {
      // The enemy is moved before its agent is switched on, so that the agent starts from the new
      // place.
      e->transform().setPosition(chosenOne->transform().position());
      if (engine::NavAgent* a = e->agente.get()) a->setEnabled(true);
      e->ActivarAgente();
      startRoutine(someWait());
      // Without this the enemy would be moved again on the next frame and a second routine
      // started.
      findPoint = false;
    }
  }
  if (findPointOrl) {
    chosenOne = puntoAlAzar(puntosRecorrido);
    nerbyPoint = chosenOne ? chosenOne->getComponent<IKnowYouNerby>() : nullptr;
    EN_EnemigoOrl* e = enemigoOrl.get();
    if (chosenOne && e && !(nerbyPoint && nerbyPoint->nerby)) {
      e->transform().setPosition(chosenOne->transform().position());
      if (engine::NavAgent* a = e->agente.get()) a->setEnabled(true);
      e->ActivarAgente();
      startRoutine(someWaitA());
      findPointOrl = false;
    }
  }
}

engine::Routine EN_Recorrido::someWaitA() {
  co_await engine::Wait(1);
  if (engine::SceneObject* k = kestraParentOrl.get()) k->setActive(true);
  // The reference is read after the wait because the enemy may have gone during that second.
  EN_EnemigoOrl* e = enemigoOrl.get();
  if (!e) co_return;
  if (EN_VisionOrl* v = e->visionOrl.get()) v->ObjetivoAlcanzado();
  e->ContinuarPatrullando_SinVoz();
}

engine::Routine EN_Recorrido::someWait() {
  co_await engine::Wait(1);
  if (engine::SceneObject* k = kestraParent.get()) k->setActive(true);
  EN_Enemigo* e = enemigo.get();
  if (!e) co_return;
  // The lost-player state is cleared before patrol resumes, so a loss from before the knock-down
  // does not carry over.
  if (EN_Vision* v = e->vision.get()) v->ObjetivoAlcanzado();
  e->ContinuarPatrullando_SinVoz();
}
