#include "game/enemies/EN_EnemigoOrl.h"

#include <cstdio>

#include "engine/scene/Registry.h"
#include "game/core/Eventos.h"

static const engine::RegisterEnum<EN_EnemigoOrl::EventoEspecialOrl> eventoNames({"Nulo", "VerDron", "EscucharMuñeco",
                                                                                 "EscucharTelefono", "RomperTelefono",
                                                                                 "EscucharCrujido"});

static const engine::ComponentClass<EN_EnemigoOrl> registration("EN_EnemigoOrl");

// The door routine comes with the enemy's brain.
void EN_EnemigoOrl::Informar_AbrirPuerta(IT_Puerta*) {}

void EN_EnemigoOrl::Ruido(const engine::Vec3& posicion, EventoEspecialOrl) {
  char punto[64];
  std::snprintf(punto, sizeof punto, "%.2f %.2f %.2f", posicion.x, posicion.y, posicion.z);
  Eventos::Registrar(Eventos::RuidoOido, &object(), punto);
}
