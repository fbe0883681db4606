#pragma once
// PZ_Casete: a cassette tape; recognised by its exact kind.
#include "game/interaction/IT_Recogible.h"

class PZ_Casete : public IT_Recogible {};
