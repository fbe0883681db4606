#pragma once
// CirculoProgreso: the fill of one press-and-keep-looking object (a pool stone, the pool cover). Each
// object keeps its own fill and writes the on-screen circle only while the player's press is on it,
// so objects that share one circle never empty it under the one being filled.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

struct CirculoProgreso {
  float relleno = 0;  // 0 to 1

  // Adds `cantidad`, clamped to 0 ... 1, and shows it on `circulo`.
  void Sumar(float cantidad, engine::Image* circulo);
  // Back to 0; the circle is cleared only when this object was the one filling it (`armado`).
  void Vaciar(bool armado, engine::Image* circulo);
};
