#pragma once
// FloatingUINew: the floating interaction icon of an interactive object. Only the class exists so far;
// the icon's behaviour (its ready flag, placement and fading) is still to come.
#include "engine/scene/Component.h"

class FloatingUINew : public engine::Component {};
