#include "game/enemies/EN_EnemigoOrl.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_EnemigoOrl> registration("EN_EnemigoOrl");

// The door routine comes with the enemy's brain.
void EN_EnemigoOrl::Informar_AbrirPuerta(IT_Puerta*) {}
