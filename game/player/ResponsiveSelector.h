#pragma once
// ResponsiveSelector: selects, of its selectables, the one closest in angle to the ray, provided the
// cosine of that angle exceeds the threshold.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/player/Selectable.h"
#include "game/player/Selector.h"

class ResponsiveSelector : public engine::Component, public Selector {
 public:
  std::vector<engine::Ref<Selectable>> selectables;
  float threshold = 0.97f;  // about 14 degrees

  void Check(const engine::Ray& ray) override;
  engine::SceneObject* GetSelection() override { return selection.get(); }

 private:
  engine::Ref<engine::SceneObject> selection;
};
