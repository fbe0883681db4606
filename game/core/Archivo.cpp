#include "game/core/Archivo.h"
