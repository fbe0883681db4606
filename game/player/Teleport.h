#pragma once
// Teleport: a volume that puts the player at teleportTarget's position (his rotation kept) when he
// enters it. Only the player sets it off, not an enemy or a thrown item, and his capsule is off while
// he is moved, since it would put him back.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Collider;
}

class Teleport : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> teleportTarget;
  engine::Ref<engine::SceneObject> thePlayer;

  void onTriggerEnter(engine::Collider& other) override;
};
