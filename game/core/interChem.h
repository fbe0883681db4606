#pragma once
// interChem: holds a range flag and an event for the scene; it does nothing by itself.
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class interChem : public engine::Component {
 public:
  bool isInRange = false;
  engine::SceneEvent InteractAction;
};
