#pragma once
// ButtonFX: a button's sounds, one when the pointer comes over it and one when it is pressed.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ButtonFX : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> myFx;
  std::shared_ptr<engine::AudioClip> hoverFx;
  std::shared_ptr<engine::AudioClip> clickFx;

  void HoverSound();
  void ClickSound();
};
