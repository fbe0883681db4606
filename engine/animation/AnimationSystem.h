#pragma once
// The animation phase of the frame: advances every enabled Animator on an active object, then every
// TimelinePlayer, each in the order they were first enabled, by the scaled frame time. Timelines run
// after animators, so a timeline's animation track has the last word on a pose both write.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {

class Animator;
class TimelinePlayer;

class AnimationSystem : public Subsystem {
 public:
  explicit AnimationSystem(World&) {}
  void animate(float deltaTime) override;

  // Called when a component is enabled; components that are disabled or gone are dropped from the
  // lists on the next frame (and listed again when enabled again).
  void add(Animator& animator);
  void add(TimelinePlayer& player);
  std::size_t animatorCount() const { return animators_.size(); }

 private:
  template <class T>
  static void collect(std::vector<Ref<T>>& list, std::vector<Ref<T>>& frame);

  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<TimelinePlayer>> players_;
  std::vector<Ref<Animator>> frameAnimators_;
  std::vector<Ref<TimelinePlayer>> framePlayers_;
};

}  // namespace engine
