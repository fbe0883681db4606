#pragma once
// CanvasGroup: fades and locks a whole widget tree. Groups nest: the alphas multiply and the flags
// combine with AND, up to and including the first group that ignores its parents. Disabled groups
// count for nothing.
//   alpha           multiplies the drawn alpha of every graphic below
//   interactable    false: buttons, sliders, scroll bars and input fields below do not react
//   blocksRaycasts  false: graphics below catch no taps, so taps go to what lies underneath
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the groups on `object` and its parents amount to for it.
  static Effect resolve(const SceneObject& object);
};

}  // namespace engine
