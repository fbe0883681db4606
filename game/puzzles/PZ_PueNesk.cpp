/*
 * Solved puzzles raise a counter that update compares with the total on every frame. From the
 * frame it is reached, update keeps the door usable, and the first hand press after that fires
 * Open.
 */
#include "game/puzzles/PZ_PueNesk.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"

static const engine::ComponentClass<PZ_PueNesk> registration("PZ_PueNesk", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("colliderPuerta", &PZ_PueNesk::colliderPuerta);
  c.field("Open", &PZ_PueNesk::Open);
  c.field("PosleVipolneniya", &PZ_PueNesk::PosleVipolneniya);
  c.field("puzle1", &PZ_PueNesk::puzle1);
  c.field("puzle2", &PZ_PueNesk::puzle2);
  c.field("puzle3", &PZ_PueNesk::puzle3);
  c.field("puzle4", &PZ_PueNesk::puzle4);
  c.field("puzle5", &PZ_PueNesk::puzle5);
  c.operation("Nuevo_Puzle_Desbloqueado", &PZ_PueNesk::Nuevo_Puzle_Desbloqueado);
});

void PZ_PueNesk::awake() { puerta_Final = this; }

void PZ_PueNesk::start() {
  puzlesTotales = ObtenerPuzlesTotales();
  // The count restarts here, so a puzzle reported before start would be lost.
  puzles_Desbloqueados = 0;
  if (puzle1) puzle1->setActive(true);
  if (puzle2) puzle2->setActive(true);
}

// The event text carries progress, for example "1/2" after the first puzzle. The count itself may
// pass the total.
void PZ_PueNesk::Nuevo_Puzle_Desbloqueado() {
  ++puzles_Desbloqueados;
  Eventos::Registrar(Eventos::PuertaNeskContada, &object(),
                     std::to_string(puzles_Desbloqueados) + "/" + std::to_string(puzlesTotales));
}

void PZ_PueNesk::update() {
  VisibleParaMano = Puerta_Desbloqueada();
  if (!VisibleParaMano) return;
  // The unlock is recorded once, while the steps below repeat on every unlocked frame; whatever is
  // bound to PosleVipolneniya must therefore tolerate being fired repeatedly.
  if (!desbloqueoRegistrado_) {
    desbloqueoRegistrado_ = true;
    Eventos::Registrar(Eventos::PuertaNeskDesbloqueada, &object());
  }
  PosleVipolneniya.invoke();
  object().setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
  if (engine::BoxCollider* c = colliderPuerta.get(); c && !c->enabled()) c->setEnabled(true);
}

void PZ_PueNesk::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // The count is tested again here, so a press at 1 of 2 does nothing even if it reaches the door.
  // Releases and presses after the opening are dropped too.
  if (accion != Accion::Recoger || seSolto || !Puerta_Desbloqueada() || finalIniciado) return;
  Abrir_Puerta();
  finalIniciado = true;
}

void PZ_PueNesk::Abrir_Puerta() {
  Open.invoke();
  Eventos::Registrar(Eventos::PuertaNeskAbierta, &object());
}
