#pragma once
// IT_SoloNombreroHAHA: an object that is interactive only so that its name shows while in view.
#include "game/interaction/IT_Interactivo.h"

class IT_SoloNombreroHAHA : public IT_Interactivo {};
