#pragma once
// What the player tests share: an interactive object that writes down every action it receives, in
// one log shared by every such object so that the order across objects shows.
#include <ostream>
#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"

// Readable failures: actions print as their codes.
inline void PrintTo(Accion a, std::ostream* os) { *os << static_cast<int>(a); }

struct Entrega {
  std::string quien;  // the receiving object's name
  Accion accion;
  bool seSolto;
  bool operator==(const Entrega&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Entrega& e) {
  return os << e.quien << ":" << static_cast<int>(e.accion) << (e.seSolto ? ":suelta" : ":pulsa");
}
using Entregas = std::vector<Entrega>;

class Registro : public IT_Interactivo {
 public:
  inline static Entregas entregas;
  void Interaccionar(Accion accion, bool seSolto) override { entregas.push_back({name(), accion, seSolto}); }
};
