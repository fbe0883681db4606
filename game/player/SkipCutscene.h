#pragma once
// SkipCutscene: the skip button of a cutscene. A skip moves the cutscene's timeline on to
// _introSkipTime (never back: a skip after that point changes nothing), waits `delay` seconds and then
// switches CutsceneEmpty on, the object that carries what follows the cutscene (in the intro, the
// load of the menu).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class TimelinePlayer;
}

class SkipCutscene : public engine::Component {
 public:
  engine::Ref<engine::TimelinePlayer> _introCutscene;
  double _introSkipTime = 62.0;  // seconds
  float delay = 0;               // seconds from the skip to CutsceneEmpty
  engine::Ref<engine::SceneObject> CutsceneEmpty;

  void StartCoroSkipping();

 private:
  engine::Routine Saltar();
};
