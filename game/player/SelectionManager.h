#pragma once
// SelectionManager: picks and highlights the object under a ray each frame, through three parts on its
// own object: a RayProvider, a Selector and a SelectionResponse. The selection of the last frame is
// deselected before the new one is selected, so an object that stays selected gets both every frame.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class RayProvider;
class Selector;
class SelectionResponse;

class SelectionManager : public engine::Component {
 public:
  engine::SceneObject* Seleccion() const { return currentSelection.get(); }

  void awake() override;
  void update() override;

 private:
  RayProvider* rayProvider = nullptr;
  Selector* selector = nullptr;
  SelectionResponse* response = nullptr;
  engine::Ref<engine::SceneObject> currentSelection;
};
