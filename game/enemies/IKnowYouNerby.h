#pragma once
// IKnowYouNerby: on a patrol point, whether the player stands near it (closer than half of d2),
// measured every frame. A respawn never puts an enemy at a near point.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class JG_Jugador;

class IKnowYouNerby : public engine::Component {
 public:
  float d1 = 0, d2 = 0;  // the range of the measured distance; d2 / 2 is the reach of "near"
  engine::Ref<JG_Jugador> objPlayer;
  bool nerby = false;

  // The check that the range is usable (d2 above 0, d1 not above d2); a bad range logs an error and
  // counts every distance as near, so that no enemy is put there.
  bool RangoValido() const { return d2 > 0 && d1 <= d2; }
  void Medir();

  void start() override;
  void update() override { Medir(); }
};
