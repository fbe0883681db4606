#include "game/puzzles/DR_Dron.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<DR_Dron> registration("DR_Dron", [](auto& c) {
  c.template base<IT_Recogible>();
  c.operation("DejarDeManejar", &DR_Dron::DejarDeManejar);
});

void DR_Dron::DejarDeManejar() { usando_ = false; }
