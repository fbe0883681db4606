/*
 * Accepts a carried PieceItem, then fires its event, plays the opening and counts itself on the
 * door.
 */
#include "game/puzzles/PZ_EndingBookPuzzle.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PieceItem.h"

static const engine::ComponentClass<PZ_EndingBookPuzzle> registration("PZ_EndingBookPuzzle", [](auto& c) {
  c.template base<PuntoDeColocacion>();
});

bool PZ_EndingBookPuzzle::Acepta(const IT_Cartera& cartera) const { return cartera.Contiene<PieceItem>(); }

void PZ_EndingBookPuzzle::Abrir() {
  // Without this guard a repeated call would count again.
  if (_abierto) return;
  IEn.invoke();
  Reproducir(kEstadoApertura);
  Resuelto();
  ContarEnPuerta();
}
