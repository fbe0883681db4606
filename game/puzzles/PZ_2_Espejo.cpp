#include "game/puzzles/PZ_2_Espejo.h"

#include "engine/scene/Registry.h"
#include "game/puzzles/PZ_2_Cruz.h"

static const engine::ComponentClass<PZ_2_Espejo> registration("PZ_2_Espejo", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("_lanzado", &PZ_2_Espejo::_lanzado);
  c.field("cruz", &PZ_2_Espejo::cruz);
});
