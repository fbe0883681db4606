#pragma once
// EN_VisionOrl: the second enemy's sight sensor. So far only the class: the level set-up switches it
// on together with the rest of the second enemy.
#include "engine/scene/Component.h"

class EN_VisionOrl : public engine::Component {};
