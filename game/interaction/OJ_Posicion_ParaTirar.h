#pragma once
// OJ_Posicion_ParaTirar: a throw spot. Its transform is the spot; items scattered at start land on one.
#include "engine/scene/Component.h"

class OJ_Posicion_ParaTirar : public engine::Component {};
