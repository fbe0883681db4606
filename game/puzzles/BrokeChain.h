#pragma once
// BrokeChain: a chain the shotgun can break; a hit fires its scene event (the scene decides what
// breaks: the padlocked door's Destruir, the chain's own object, the cell's unchaining).
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class BrokeChain : public engine::Component {
 public:
  engine::SceneEvent eventShoot;

  void EvSh();
};
