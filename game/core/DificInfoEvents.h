#pragma once
// DificInfoEvents: in the level list, fires every frame the event of the band that holds the list
// position, so the screen shows the description of the level under the cursor. The bands leave
// small gaps (and 1 and beyond) where nothing fires.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class swipe;

class DificInfoEvents : public engine::Component {
 public:
  engine::Ref<::swipe> swipe;  // the level list's page selector
  engine::SceneEvent Pract, Easy, normal, hard, extreme;

  void update() override;
};
