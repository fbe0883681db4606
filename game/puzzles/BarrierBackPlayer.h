#pragma once
// BarrierBackPlayer: a marker with no behaviour of its own.
#include "engine/scene/Component.h"

class BarrierBackPlayer : public engine::Component {};
