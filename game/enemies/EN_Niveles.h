#pragma once
// EN_Niveles: the tables that make both enemies harder or easier. The level tables go by the level
// number the level list stores (0 practice, 1 to 4 rising); the difficulty table by the game state's
// difficulty and is the same for both enemies. A level or difficulty outside a table changes nothing.
#include <cstdint>
#include <optional>

#include "game/core/ES_EstadoJuego.h"

namespace EN_Niveles {

// What a table row sets on an enemy.
struct Valores {
  float patrulla;     // patrol speed, m/s
  float persecucion;  // chase speed, m/s
  float alerta;       // seconds on alert
  float derribo;      // seconds down after a knock-down
  float puertas;      // seconds before the enemy opens a door
};

// The first enemy's row for a level, with its trap chance per alert (0 to 1).
struct FilaPrimera {
  float trampa;
  Valores valores;
};

// Levels 1 to 4; none for any other level.
std::optional<FilaPrimera> Primera(std::int32_t nivel);
// The second enemy: levels 2 to 4; none for any other level.
std::optional<Valores> Segunda(std::int32_t nivel);
std::optional<Valores> PorDificultad(ES_EstadoJuego::Dificultad dificultad);

// Writes a row into an enemy's tuned values.
template <class Enemigo>
void Aplicar(Enemigo& e, const Valores& v) {
  e.velocidad_Patrulla = v.patrulla;
  e.velocidad_Persecucion = v.persecucion;
  e.tiempo_Alerta = v.alerta;
  e.tiempo_Neutralizacion = v.derribo;
  e.tiempo_Abrir_Puertas = v.puertas;
}

}  // namespace EN_Niveles
