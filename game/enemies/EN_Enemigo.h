#pragma once
// EN_Enemigo: the first enemy's brain. So far only its sight sensor, which the player's vent travel
// tells to see him again once he is out, and its voices, whose chase music a revival calms.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_Voces.h"

class EN_Enemigo : public engine::Component {
 public:
  engine::Ref<EN_Vision> vision;
  engine::Ref<EN_Voces> voces;
};
