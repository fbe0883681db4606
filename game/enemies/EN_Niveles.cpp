/*
 * Looks up constant tuning rows by level or by difficulty and returns an empty optional where
 * there is no row.
 */
#include "game/enemies/EN_Niveles.h"

namespace EN_Niveles {

std::optional<FilaPrimera> Primera(std::int32_t nivel) {
  static constexpr FilaPrimera kFilas[] = {
      {0.4f, {0.2f, 0.3f, 7, 150, 1.1f}},
      {0.55f, {0.9f, 0.65f, 6.25f, 90, 0.9f}},  // chase below patrol on purpose
      {0.7f, {1, 1.7f, 5.5f, 60, 0.8f}},
      {0.9f, {1, 1.9f, 5.5f, 30, 0.8f}},
  };
  if (nivel < 1 || nivel > 4) return std::nullopt;
  return kFilas[nivel - 1];
}

std::optional<Valores> Segunda(std::int32_t nivel) {
  static constexpr Valores kFilas[] = {
      {0.9f, 0.7f, 6.25f, 90, 0.9f},  // chase below patrol on purpose
      {1, 1.7f, 5.5f, 60, 0.8f},
      {1, 1.9f, 5.5f, 30, 0.8f},
  };
  if (nivel < 2 || nivel > 4) return std::nullopt;
  // The table starts at level 2, so level 4 reads index 2, the last row. The range check must
  // change together with the number of rows.
  return kFilas[nivel - 2];
}

std::optional<Valores> PorDificultad(ES_EstadoJuego::Dificultad dificultad) {
  using D = ES_EstadoJuego::Dificultad;
  switch (dificultad) {
    case D::Extremo:
    case D::Fantasma:
      return Valores{1, 1.7f, 5, 20, 0.65f};
    case D::Dificil:
      return Valores{1, 1.7f, 5.5f, 30, 0.8f};
    case D::Normal:
      return Valores{0.9f, 1.35f, 6.25f, 45, 0.9f};
    case D::Facil:
      return Valores{0.2f, 0.3f, 7, 60, 1.1f};
  }
  // The switch has no default label, so a value that matches no case ends up here.
  return std::nullopt;
}

}  // namespace EN_Niveles
