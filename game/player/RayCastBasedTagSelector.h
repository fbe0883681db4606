#pragma once
// RayCastBasedTagSelector: selects the first object along the ray when it carries selectableTag.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/NombresEscena.h"
#include "game/player/Selector.h"

class RayCastBasedTagSelector : public engine::Component, public Selector {
 public:
  std::string selectableTag = NombresEscena::Seleccionable;

  void Check(const engine::Ray& ray) override;
  engine::SceneObject* GetSelection() override { return selection.get(); }

 private:
  engine::Ref<engine::SceneObject> selection;
};
