#pragma once
// LevelSelector: the level buttons. A choice stores the level number and the list's position, so the
// next time the list opens it glides back to the page last chosen.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class swipe;

class LevelSelector : public engine::Component {
 public:
  std::int32_t Dificulty_level = 0;
  engine::Ref<swipe> Swipe;

  void start() override;

  void LevelAct(int level);
  // Puts the list back at the stored position, when one is stored.
  void YoyoScrol();
};
