#pragma once
// MouseScreenRayProvider: the ray of the player's camera through the pointer.
#include "engine/scene/Component.h"
#include "game/player/RayProvider.h"

class MouseScreenRayProvider : public engine::Component, public RayProvider {
 public:
  engine::Ray CreateRay() override;
};
