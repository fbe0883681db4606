#pragma once
// Nombrar: a marker the level builders leave on objects; it does nothing while the game runs.
#include "engine/scene/Component.h"

class Nombrar : public engine::Component {};
