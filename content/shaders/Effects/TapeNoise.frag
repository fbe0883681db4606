#include "Effects/TapeNoise.glsl"
