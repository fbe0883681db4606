#pragma once
// EN_EnemigoOrl: the second enemy's brain. It runs the brain both enemies share (EN_EnemigoBase: the
// states, targets, hearing, doors and catches), with these differences: it is silent (it never asks
// its voices for a line), drops no traps, catches any player in reach who is not hidden, seen or not,
// leaves the animated doors alone, reads its level and the `Unchained` switch from the stored settings
// at its own set-up, and applies its level table 1.5 s after it. The level set-up switches its
// components on only when the level and the switch call for the second enemy; until it runs (enabled
// and set up), noises, door reports and catches reach nothing.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/enemies/EN_EnemigoBase.h"

class EN_VisionOrl;

class EN_EnemigoOrl : public EN_EnemigoBase {
 public:
  // The same values as the first enemy's twins.
  using EstadoEnemigoOrl = EstadoEnemigo;
  using AnimacionEnemigoOrl = AnimacionEnemigo;
  using EventoEspecialOrl = EventoEspecial;

  // Seconds from set-up to the level table.
  static constexpr float kEsperaNiveles = 1.5f;

  EN_EnemigoOrl();

  engine::Ref<EN_VisionOrl> visionOrl;
  std::int32_t Unchained = 0;
  engine::SceneEvent EventEasy;

  void InicializarEnemigo();
  // The level table, 1.5 s after set-up: speeds and times of levels 2-4, events for levels 0-2.
  void SyncronizeLevels();
  // Repeats the set-up: the stored level and switch, then a further pair of delayed calls.
  void updInfoLiorette();

  void AtacarKilled();
  engine::Routine Atacar_CorrutinaIfKilledOther();

  void start() override;

 protected:
  EN_Vision* Vista() const override;
  void EntregarJugador(JG_Jugador& j) override;

 private:
  void LeerAjustes();
};
