#pragma once
// LevelAcceptGame: in a game scene, the two screen options the player stores (the opacity of the
// on-screen action buttons, the wall look) and the screen shown at the end of a level: the final
// escape screen after the last level (20), the ordinary escape screen after any other.
// The walls are found by tag once, before the first frame, while they are still active: a hidden
// object is not found by tag, so looking them up again after one was hidden would lose it.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

class LevelAcceptGame : public engine::Component {
 public:
  static constexpr std::int32_t kNivelFinal = 20;

  std::int32_t levelGame = 0;
  engine::Ref<engine::Slider> sliderOpacity;
  engine::Ref<engine::CanvasGroup> buttomsCanv;
  engine::Ref<engine::SceneObject> FlashWall;
  engine::Ref<engine::SceneObject> NormalWall;
  engine::Ref<engine::SceneObject> Collid;
  std::int32_t ToggleOffOn = 0;
  engine::Ref<engine::SceneObject> EscapeScreen;
  engine::Ref<engine::SceneObject> FinalEscapeScreen;

  void start() override;
  void update() override;

  void InfoAfterHarrowmere();

 private:
  void AplicarPared();
};
