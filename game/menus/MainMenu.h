#pragma once
// MainMenu: the plain menu of the level list: start a scene by build index (directly, without the
// loading panel), quit, and three quality buttons that apply a quality level at once without storing
// it (the settings panel stores the player's quality through QualitySettingsG).
#include <cstdint>

#include "engine/scene/Component.h"

class MainMenu : public engine::Component {
 public:
  std::int32_t level = 0;  // build index of the scene startGame loads

  void startGame();
  void exitGame();
  void LowQuality();
  void MediumQuality();
  void UltraQuality();
};
