/*
 * Updates the stored fill first and the image second, so a null circle loses just the display.
 */
#include "game/puzzles/CirculoProgreso.h"

#include <algorithm>

void CirculoProgreso::Sumar(float cantidad, engine::Image* circulo) {
  relleno = std::clamp(relleno + cantidad, 0.0f, 1.0f);
  if (circulo) circulo->fillAmount = relleno;
}

void CirculoProgreso::Vaciar(bool armado, engine::Image* circulo) {
  relleno = 0;
  if (armado && circulo) circulo->fillAmount = 0;
}
