/*
 * Takes a Crank_Item: the base removes it and calls Abrir, which fires IEn, plays the opening,
 * marks the spot done and counts it; WaitBeforeShow starts after that.
 */
#include "game/puzzles/Puzzle_Crank.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/Crank_Item.h"

static const engine::ComponentClass<Puzzle_Crank> registration("Puzzle_Crank",
                                                               [](auto& c) { c.template base<PuntoDeColocacion>(); });

bool Puzzle_Crank::Acepta(const IT_Cartera& cartera) const { return cartera.Contiene<Crank_Item>(); }

void Puzzle_Crank::Abrir() {
  if (_abierto) return;
  IEn.invoke();
  Reproducir(kEstadoApertura);
  Resuelto();
  ContarEnPuerta();
}
