#define SCAN_LINES
#include "Effects/TapeNoise.glsl"
