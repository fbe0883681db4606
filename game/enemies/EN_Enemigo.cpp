#include "game/enemies/EN_Enemigo.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_Enemigo> registration("EN_Enemigo", [](auto& c) {
  c.field("vision", &EN_Enemigo::vision);
  c.field("voces", &EN_Enemigo::voces);
});
