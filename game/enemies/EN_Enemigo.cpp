#include "game/enemies/EN_Enemigo.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<EN_Enemigo> registration("EN_Enemigo", [](auto& c) {
  c.field("vision", &EN_Enemigo::vision);
  c.field("voces", &EN_Enemigo::voces);
});

// The door routine and the catch come with the enemy's brain; until then the enemy hears the report
// and does nothing with it.
void EN_Enemigo::Informar_AbrirPuerta(IT_Puerta*) {}
void EN_Enemigo::Informar_AbrirPuerta(IT_DoorAnim*) {}

engine::Routine EN_Enemigo::Atacar_Corrutina2() {
  co_return;
}
