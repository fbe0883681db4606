#pragma once
// EN_Voces: an enemy's voice lines and chase-music fading. So far only the class and the chase-music
// flag, which a revival clears: the level set-up switches the second enemy's on.
#include "engine/scene/Component.h"

class EN_Voces : public engine::Component {
 public:
  bool _musicaActivada = false;  // the chase music should swell
};
