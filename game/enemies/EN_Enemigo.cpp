#include "game/enemies/EN_Enemigo.h"

#include <cstdio>

#include "engine/scene/Registry.h"
#include "game/core/Eventos.h"

static const engine::RegisterEnum<EN_Enemigo::EventoEspecial> eventoNames({"Nulo", "VerDron", "EscucharMuñeco",
                                                                           "EscucharTelefono", "RomperTelefono",
                                                                           "EscucharCrujido"});

static const engine::ComponentClass<EN_Enemigo> registration("EN_Enemigo", [](auto& c) {
  c.field("vision", &EN_Enemigo::vision);
  c.field("voces", &EN_Enemigo::voces);
});

void EN_Enemigo::Ruido(const engine::Vec3& posicion, EventoEspecial) {
  char punto[64];
  std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", posicion.x, posicion.y, posicion.z);
  Eventos::Registrar(Eventos::RuidoOido, &object(), punto);
}
