/*
 * Draws a number between 0 and the weights' total, then finds the first running sum that reaches
 * it.
 */
#include "game/core/Probabilidad.h"

#include "engine/core/Random.h"
#include "game/core/Utilidades.h"

int Probabilidad::GenerarIndex(std::span<const float> probabilidades) {
  const float total = Utilidades::Suma(probabilidades);
  return IndiceDe(probabilidades, engine::Random::range(0.0f, total));
}

int Probabilidad::IndiceDe(std::span<const float> probabilidades, float valor) {
  float suma = 0;
  for (std::size_t i = 0; i < probabilidades.size(); ++i) {
    suma += probabilidades[i];
    // Weights 1, 2, 1 with `valor` 2.5: sums 1, then 3, so index 1.
    if (valor <= suma) return static_cast<int>(i);
  }
  return -1;
}
