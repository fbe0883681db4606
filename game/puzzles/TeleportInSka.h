#pragma once
// TeleportInSka: a trigger zone beside the pool cover; the player walking in starts the cover's pull.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class BasseinPokrivaloPuzzle;

class TeleportInSka : public engine::Component {
 public:
  engine::Ref<BasseinPokrivaloPuzzle> pokrivalka;

  void onTriggerEnter(engine::Collider& other) override;
};
