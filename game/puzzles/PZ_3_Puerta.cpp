/*
 * Checks a plush toy and opens the puzzle's way forward only for the right one. update opens the
 * lid for a player who comes near with a toy, a press starts C_Escanear, and that routine seats
 * the toy, turns it and then accepts it or throws it back. Beside it C_Parpadear runs the light,
 * which shows the colours as a clue until resuelta is set. escaneando keeps scans from overlapping
 * and the lid from closing on one.
 */
#include "game/puzzles/PZ_3_Puerta.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_3_Peluche.h"
#include "game/puzzles/PZ_3_Peluches.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_3_Puerta> registration("PZ_3_Puerta", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("jugador", &PZ_3_Puerta::jugador);
  c.field("enemigo", &PZ_3_Puerta::enemigo);
  c.field("luz", &PZ_3_Puerta::luz);
  c.field("animator", &PZ_3_Puerta::animator);
  c.field("peluches", &PZ_3_Puerta::peluches);
  c.field("posicionPeluche", &PZ_3_Puerta::posicionPeluche);
});

namespace {
void ponerEstado(engine::Animator* a, int estado) {
  if (a) a->setInteger(PZ_3_Puerta::kParametro, estado);
}
}  // namespace

void PZ_3_Puerta::start() { Parpadear(); }

void PZ_3_Puerta::update() {
  if (resuelta) {
    VisibleParaMano = false;
    return;
  }
  const engine::SceneObject* j = jugador.get();
  const bool cerca = j && glm::distance(j->transform().position(), transform().position()) < kDistanciaTapa;
  if (cerca) {
    VisibleParaMano = true;
    const IT_Cartera* cartera = IT_Cartera::cartera();
    if (cartera && cartera->Contiene<PZ_3_Peluche>() && !tapaAbierta) AbrirTapa();
  } else {
    // A scan closes the lid itself once it has a verdict, so walking away must not close it
    // earlier.
    if (tapaAbierta && !escaneando) CerrarTapa();
    VisibleParaMano = false;
  }
}

void PZ_3_Puerta::AbrirTapa() {
  ponerEstado(animator.get(), 1);
  tapaAbierta = true;
}

void PZ_3_Puerta::CerrarTapa() {
  ponerEstado(animator.get(), 0);
  Puzles::Sonar(&Sonidos::abrirCajaFuerte, transform().position(), 0.6f);
  tapaAbierta = false;
}

void PZ_3_Puerta::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto || resuelta) return;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  // Contiene only tells that a toy is in the holder; C_Escanear then fetches the carried element
  // and gives up if that is not a toy.
  if (cartera && cartera->Contiene<PZ_3_Peluche>()) {
    if (escaneando) return;
    stopRoutine(rutinaEscaneo);
    Escanear();
  } else if (!escaneando) {
    Puzles::Pista(pista);
  }
}

void PZ_3_Puerta::Escanear() { rutinaEscaneo = startRoutine(C_Escanear()); }

engine::Routine PZ_3_Puerta::C_Escanear() {
  escaneando = true;
  Puzles::Sonar(&Sonidos::colocarObjeto, transform().position(), 0.3f);
  const IT_Cartera* cartera = IT_Cartera::cartera();
  PZ_3_Peluche* peluche = cartera ? cartera->Obtener_ElementoEnCartera<PZ_3_Peluche>() : nullptr;
  // Kept in a member so that the toy can be looked up again after the scan. If it has gone by
  // then, neither verdict is given and the door is ready for another try.
  pelucheEscaneado = peluche;
  if (!peluche) {
    // The toy is worked, not carried: there is nothing to seat.
    escaneando = false;
    co_return;
  }
  peluche->Soltar(IT_Recogible::ModoCaida::EjercerFuerza);
  Eventos::Registrar(Eventos::PelucheEscaneado, &peluche->object());
  peluche->object().setLayer(0);
  // Set after Soltar, so these values are the ones that last. A kinematic body without gravity
  // stays on the seat and turns with it; a rejection undoes all three settings.
  if (engine::RigidBody* body = peluche->object().getComponent<engine::RigidBody>()) {
    body->collisionDetection = engine::CollisionDetection::Discrete;
    body->useGravity = false;
    body->isKinematic = true;
  }
  if (engine::SceneObject* asiento = posicionPeluche.get()) {
    peluche->transform().setParent(&asiento->transform(), true);
    peluche->transform().setLocalPosition(peluche->posicionEnCaja);
    peluche->transform().setLocalEulerAngles({90, 0, 0});
  }
  float tiempo = 0;
  // The toy is a child of the seat, so turning the seat turns the toy.
  while (tiempo < kDuracionEscaneo) {
    if (engine::SceneObject* asiento = posicionPeluche.get())
      asiento->transform().rotate(engine::Vec3(0, kGiroEscaneo * engine::Time::deltaTime(), 0), true);
    tiempo += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  PZ_3_Peluche* p = pelucheEscaneado.get();
  if (p && p->Seleccionado()) {
    resuelta = true;
    CerrarTapa();
    // Must follow CerrarTapa, which sets the same parameter to 0; the other way round, the solved
    // state 2 would be lost.
    ponerEstado(animator.get(), 2);
    VisibleParaMano = false;
    Eventos::Registrar(Eventos::PelucheAceptado, &p->object());
    Puzles::Resuelto(kNumeroPuzle, object());
  } else if (p) {
    Puzles::Sonar(&Sonidos::expulsar_muñeco, transform().position(), 0.4f);
    p->transform().setParent(nullptr, true);
    p->object().setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
    if (engine::RigidBody* body = p->object().getComponent<engine::RigidBody>()) {
      body->collisionDetection = engine::CollisionDetection::Continuous;
      body->useGravity = true;
      body->isKinematic = false;
      body->setVelocity(kVelocidadRechazo);
    }
    // Clears tapaAbierta too, so update can open the lid again when the player is near with a toy.
    CerrarTapa();
    Eventos::Registrar(Eventos::PelucheRechazado, &p->object());
    if (EN_Enemigo* e = enemigo.get()) e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::Nulo);
  }
  escaneando = false;
}

void PZ_3_Puerta::Parpadear() { startRoutine(C_Parpadear()); }

// Shows the clue, then the solved light. resuelta is read only between rounds, so a round under
// way finishes its colours first.
engine::Routine PZ_3_Puerta::C_Parpadear() {
  for (;;) {
    if (resuelta) {
      const PZ_3_Peluches* set = peluches.get();
      if (set && set->materiales.size() > kIndiceColorResuelta) {
        if (engine::MeshRenderer* l = luz.get()) l->setSharedMaterial(set->materiales[kIndiceColorResuelta]);
      } else {
        engine::log::warning("PZ_3_Puerta: no solved colour (index 2) for the light of " + object().name());
      }
      // Never left: once solved, the light keeps its colour and just turns.
      for (;;) {
        if (engine::MeshRenderer* l = luz.get())
          l->transform().rotate(engine::Vec3(0, kGiroResuelta * engine::Time::deltaTime(), 0));
        co_await engine::NextFrame();
      }
    }
    for (std::size_t i = 0; i < materialesDesordenados.size(); ++i) {
      if (engine::MeshRenderer* l = luz.get()) l->setSharedMaterial(materialesDesordenados[i]);
      // Toy i wears colour i of this same list, so the colour with its own display time is the
      // right toy's. With pelucheSeleccionado at 2, that is the third colour of each round.
      co_await engine::Wait(static_cast<std::int32_t>(i) == pelucheSeleccionado ? kColorSeleccionado : kColorOtro);
    }
    // Needed when the colour list is empty: without this wait the outer loop would spin without
    // ever giving the frame back.
    co_await engine::NextFrame();
  }
}
