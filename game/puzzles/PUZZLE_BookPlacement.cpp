/*
 * Tells PuntoDeColocacion which carried item fits and what opening the spot sets off.
 */
#include "game/puzzles/PUZZLE_BookPlacement.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/MorvessaBook_Item.h"

static const engine::ComponentClass<PUZZLE_BookPlacement> registration("PUZZLE_BookPlacement", [](auto& c) {
  c.template base<PuntoDeColocacion>();
});

bool PUZZLE_BookPlacement::Acepta(const IT_Cartera& cartera) const { return cartera.Contiene<MorvessaBook_Item>(); }

void PUZZLE_BookPlacement::Abrir() {
  // Once _abierto is set, another call must not reach ContarEnPuerta, or one book would count as
  // two puzzles.
  if (_abierto) return;
  IEn.invoke();
  Reproducir(kEstadoApertura);
  IniciarWaitAnim();
  Resuelto();
  ContarEnPuerta();
}
