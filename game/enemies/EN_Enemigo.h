#pragma once
// EN_Enemigo: the first enemy's brain. So far only its sight sensor, which the player's vent travel
// tells to see him again once he is out.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/enemies/EN_Vision.h"

class EN_Enemigo : public engine::Component {
 public:
  engine::Ref<EN_Vision> vision;
};
