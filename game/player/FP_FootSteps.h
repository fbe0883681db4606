#pragma once
// FP_FootSteps: the footstep, jump and landing sounds of the player. Steps are chosen by the tag of
// the surface the motor last touched; within one surface's set the clip just heard is never the next.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_Tags.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class FP_Controller;

// The step clips of one kind of surface. Slot 0 holds the clip heard last.
struct Footsteps {
  std::string SurfaceTag = ES_Tags::Default;
  std::vector<std::shared_ptr<engine::AudioClip>> stepSounds;

  static void describe(engine::StructFields<Footsteps>& f);
};

class FP_FootSteps : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> jumpSound;  // played by the motor
  std::shared_ptr<engine::AudioClip> landSound;  // played by the motor
  std::vector<Footsteps> footsteps;

  // A step on the current surface: for each matching set, a clip other than the last one heard,
  // which then takes slot 0. A set of a single clip plays that clip; an empty set plays nothing.
  void PlayFootstepSounds(engine::AudioSource& audioSource);
  // The first step after a landing: the last step clip of each matching set again.
  void ResetFootstepSounds(engine::AudioSource& audioSource);

  void awake() override;

 private:
  engine::Ref<FP_Controller> motor;
  int lastStepIndex = 0;
};
