#pragma once
// EN_EnemigoOrl: the second enemy's brain. So far the class, which the level set-up switches on when
// the level and the stored switch call for the second enemy, and its ear: the noises that landing
// items and other sources report to it.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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

  // A noise at `posicion` (world space). Until the brain walks there, the enemy only records that it
  // heard it in the run journal.
  void Ruido(const engine::Vec3& posicion, EventoEspecialOrl evento);
};
