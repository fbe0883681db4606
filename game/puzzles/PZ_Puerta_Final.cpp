#include "game/puzzles/PZ_Puerta_Final.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<PZ_Puerta_Final> registration("PZ_Puerta_Final", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("puzles_Desbloqueados", &PZ_Puerta_Final::puzles_Desbloqueados);
  c.operation("Nuevo_Puzle_Desbloqueado", &PZ_Puerta_Final::Nuevo_Puzle_Desbloqueado);
});

void PZ_Puerta_Final::awake() { puerta_Final = this; }
