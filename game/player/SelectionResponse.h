#pragma once
// SelectionResponse: what selecting and deselecting an object does to it. Implemented by a component
// on the SelectionManager's own object.
namespace engine {
class SceneObject;
}

class SelectionResponse {
 public:
  virtual ~SelectionResponse() = default;
  virtual void OnSelect(engine::SceneObject& selection) = 0;
  virtual void OnDeselect(engine::SceneObject& selection) = 0;
};
