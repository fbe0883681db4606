/*
 * Plays step clips through an audio source the caller supplies, choosing them by the surface tag
 * that the motor on the same object reports. awake() looks the motor up once, and without it both
 * play methods do nothing. Playing a step reorders the clip list in place, and the landing step
 * depends on that order because it replays slot 0.
 */
#include "game/player/FP_FootSteps.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/player/FP_Controller.h"

static const engine::ComponentClass<FP_FootSteps> registration("FP_FootSteps", [](auto& c) {
  c.field("jumpSound", &FP_FootSteps::jumpSound);
  c.field("landSound", &FP_FootSteps::landSound);
  c.field("footsteps", &FP_FootSteps::footsteps);
});

void Footsteps::describe(engine::StructFields<Footsteps>& f) {
  f.field("SurfaceTag", &Footsteps::SurfaceTag).field("stepSounds", &Footsteps::stepSounds);
}

void FP_FootSteps::awake() { motor = object().getComponent<FP_Controller>(); }

void FP_FootSteps::PlayFootstepSounds(engine::AudioSource& audioSource) {
  const FP_Controller* m = motor.get();
  if (!m) return;
  for (Footsteps& entry : footsteps) {
    if (entry.SurfaceTag != m->SurfaceTag()) continue;
    auto& clips = entry.stepSounds;
    if (clips.empty()) continue;
    // A lone clip needs its own branch, since a draw that starts at slot 1 would have nothing to
    // pick.
    if (clips.size() == 1) {
      audioSource.clip = clips[0];
      audioSource.play();
      continue;
    }
    // Slot 0 is the clip heard last: the draw is over the others.
    const int n = engine::Random::range(1, static_cast<int>(clips.size()));
    lastStepIndex = n;
    audioSource.clip = clips[static_cast<std::size_t>(n)];
    audioSource.play();
    // With clips A, B, C and n = 2, C plays and the list becomes C, B, A, so the next draw is
    // between B and A.
    std::swap(clips[static_cast<std::size_t>(n)], clips[0]);
  }
}

void FP_FootSteps::ResetFootstepSounds(engine::AudioSource& audioSource) {
  const FP_Controller* m = motor.get();
  if (!m) return;
  for (const Footsteps& entry : footsteps) {
    if (entry.SurfaceTag != m->SurfaceTag() || entry.stepSounds.empty()) continue;
    audioSource.clip = entry.stepSounds[0];
    audioSource.play();
  }
}
