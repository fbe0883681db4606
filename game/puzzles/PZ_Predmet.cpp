/*
 * Accepts a carried PZ_1_BotonDiamante, then fires its event, plays the opening, marks itself
 * solved and counts on the door.
 */
#include "game/puzzles/PZ_Predmet.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"

static const engine::ComponentClass<PZ_Predmet> registration("PZ_Predmet",
                                                             [](auto& c) { c.template base<PuntoDeColocacion>(); });

bool PZ_Predmet::Acepta(const IT_Cartera& cartera) const { return cartera.Contiene<PZ_1_BotonDiamante>(); }

void PZ_Predmet::Abrir() {
  // Keeps a second call from firing IEn and counting again.
  if (_abierto) return;
  IEn.invoke();
  Reproducir(kEstadoApertura);
  Resuelto();
  ContarEnPuerta();
}
