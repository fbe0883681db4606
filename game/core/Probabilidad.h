#pragma once
// Probabilidad: the weighted random index of the reward chests.
#include <span>

class Probabilidad {
 public:
  // Draws U uniformly in [0, total weight] (both ends possible) from the engine's random source and
  // answers IndiceDe(probabilidades, U).
  static int GenerarIndex(std::span<const float> probabilidades);
  // The first index whose running sum is at least `valor`: ties at a boundary go to the lower index,
  // so a weight-0 entry right after a boundary is chosen only when `valor` lands on it, and an
  // all-zero table with `valor` 0 gives 0. -1 for an empty table or a `valor` above the total.
  static int IndiceDe(std::span<const float> probabilidades, float valor);
};
