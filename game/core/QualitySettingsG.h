#pragma once
// QualitySettingsG: the graphics quality the player picks. The buttons only store the index; it is
// applied (platform quality level and the scene's quality reactions) when a scene holding one of
// these starts, so a choice takes effect in the next scene.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

class QualitySettingsG : public engine::Component {
 public:
  std::int32_t quailityIndex = 0;
  engine::SceneEvent OnLowSup, OnLow, OnMed, OnHigh, Onultra, OnNoultra;

  void start() override;

  // Store 0, 1, 3, 4 and 5; 2 is never stored.
  void SuperLow();
  void Low();
  void Middle();
  void High();
  void Ultra();

  // Takes the stored index, sets the platform's quality level to it and fires the matching events.
  void Synchr();

 private:
  static void Guardar(std::int32_t indice);
};
