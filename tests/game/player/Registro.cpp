#include "tests/game/player/Registro.h"

#include "engine/scene/Registry.h"

// Scene files of the tests build it by this name.
static const engine::ComponentClass<Registro> registration("Registro",
                                                           [](auto& c) { c.template base<IT_Interactivo>(); });
