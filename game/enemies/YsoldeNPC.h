#pragma once
// YsoldeNPC: the scripted visitor of the cellar. So far only what the phone's secrets screen calls.
#include "engine/scene/Component.h"

class YsoldeNPC : public engine::Component {
 public:
  // Starts the visit.
  void YsoldeHere();
};
