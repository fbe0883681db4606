#pragma once
// EN_Enemigo: the first enemy's brain. So far its sight sensor, which the player's vent travel tells
// to see him again once he is out, its voices, whose chase music a revival calms, and its ear: the
// noises that landing items and other sources report to it.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_Voces.h"

class EN_Enemigo : public engine::Component {
 public:
  // What kind of noise or sight made the enemy react; it chooses the enemy's voice lines.
  enum class EventoEspecial : std::int32_t {
    Nulo = 0,
    VerDron = 1,
    EscucharMuñeco = 2,
    EscucharTelefono = 3,
    RomperTelefono = 4,
    EscucharCrujido = 5,
  };

  engine::Ref<EN_Vision> vision;
  engine::Ref<EN_Voces> voces;

  // A noise at `posicion` (world space). Until the brain walks there, the enemy only records that it
  // heard it in the run journal.
  void Ruido(const engine::Vec3& posicion, EventoEspecial evento);
};
