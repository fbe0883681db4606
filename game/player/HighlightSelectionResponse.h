#pragma once
// HighlightSelectionResponse: gives the selected object the highlight material and, when it is
// deselected, its own material back (defaultMaterial only for an object whose own is not known).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/player/SelectionResponse.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class HighlightSelectionResponse : public engine::Component, public SelectionResponse {
 public:
  std::shared_ptr<engine::Material> highlightMaterial;
  std::shared_ptr<engine::Material> defaultMaterial;

  void OnSelect(engine::SceneObject& selection) override;
  void OnDeselect(engine::SceneObject& selection) override;

 private:
  struct Propio {
    engine::Ref<engine::Renderer> renderer;
    std::shared_ptr<engine::Material> material;
  };
  std::vector<Propio> propios_;  // the materials of the objects highlighted now
};
