#include "game/puzzles/PZ_5_Arma.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_5_Arma> registration("PZ_5_Arma", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("Cargada", &PZ_5_Arma::Cargada);
});
