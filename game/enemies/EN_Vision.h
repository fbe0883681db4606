#pragma once
// EN_Vision: the first enemy's sight sensor. So far only the flag the debug hide-player key flips and
// whether the player has been lost since the last sighting, which a hiding spot reads.
#include "engine/scene/Component.h"

class EN_Vision : public engine::Component {
 public:
  bool _ignorarJugador = true;  // the enemy ignores the player: no sighting is possible
  bool _perderDeVista = false;  // the player must not be seen (inside a vent, and until he is out)
  bool _perdidoDeVista = true;  // the player has been lost since the last sighting
};
