#include "game/puzzles/PZ_1_Celular.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_1_Celular> registration("PZ_1_Celular", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("Llamo", &PZ_1_Celular::Llamo);
});
