#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"

namespace engine {

namespace {
[[maybe_unused]] const SubsystemClass<AnimationSystem> registration(50);
}  // namespace

// Drops entries that are gone or no longer running, clearing their listed mark, and copies the rest
// into `frame`: components enabled while the frame's list runs take part from the next frame on.
template <class T>
void AnimationSystem::collect(std::vector<Ref<T>>& list, std::vector<Ref<T>>& frame) {
  frame.clear();
  std::size_t kept = 0;
  for (Ref<T>& ref : list) {
    T* c = ref.get();
    if (!c) continue;
    if (!c->isActiveAndEnabled()) {
      c->inSystem_ = false;
      continue;
    }
    frame.push_back(ref);
    list[kept++] = ref;
  }
  list.resize(kept);
}

void AnimationSystem::add(Animator& animator) {
  animator.inSystem_ = true;
  animators_.emplace_back(&animator);
}

void AnimationSystem::add(TimelinePlayer& player) {
  player.inSystem_ = true;
  players_.emplace_back(&player);
}

void AnimationSystem::animate(float deltaTime) {
  collect(animators_, frameAnimators_);
  for (const Ref<Animator>& ref : frameAnimators_)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled()) a->advance(deltaTime);
  collect(players_, framePlayers_);
  for (const Ref<TimelinePlayer>& ref : framePlayers_)
    if (TimelinePlayer* p = ref.get(); p && p->isActiveAndEnabled()) p->advance(deltaTime);
}

}  // namespace engine
