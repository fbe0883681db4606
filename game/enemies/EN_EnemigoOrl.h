#pragma once
// EN_EnemigoOrl: the second enemy's brain. So far only the class: the level set-up switches it on
// when the level and the stored switch call for the second enemy.
#include "engine/scene/Component.h"

class EN_EnemigoOrl : public engine::Component {};
