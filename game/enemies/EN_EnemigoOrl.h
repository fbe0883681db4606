#pragma once
// EN_EnemigoOrl: the second enemy's brain. So far the class (the level set-up switches it on when the
// level and the stored switch call for the second enemy), its catch flag, which throws the player
// out of a hiding spot, the door report of the code-turned doors, and its ear: the noises that landing
// items and other sources report to it.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class IT_Puerta;

class EN_EnemigoOrl : public engine::Component {
 public:
  // The same values as the first enemy's EventoEspecial.
  enum class EventoEspecialOrl : std::int32_t {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
  };

  bool _atacando = false;  // a catch is running

  // A code-turned door the enemy walked into.
  void Informar_AbrirPuerta(IT_Puerta* puerta);
  // A noise at `posicion` (world space). Until the brain walks there, the enemy only records that it
  // heard it in the run journal.
  void Ruido(const engine::Vec3& posicion, EventoEspecialOrl evento);
};
