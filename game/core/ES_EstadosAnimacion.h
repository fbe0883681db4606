#pragma once
// Animator state names that several components play on controllers they share.
#include <string>

struct ES_EstadosAnimacion {
  // The opening of the puzzle doors, which the enemy of the death scene also plays to move on.
  inline static const std::string Abrir = "Abrir";
};
