#pragma once
// OJ_Posicion: a spawn spot, an empty object where an item of its group may be placed at start. It
// remembers the object that took it, so that the container it sits in (a drawer, a door, a cabinet)
// can switch that object on whenever the container is used.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}
class IT_Interactivo;

class OJ_Posicion : public engine::Component {
 public:
  // The kinds of item a spot fits.
  enum class Grupo : std::int32_t {
    TamañoPequeño = 0,
    TamañoGrande = 1,
    TamañoMuyGrande = 2,
    Bateria = 3,
    Screw = 4,
    Crank = 5,
    piece2 = 6,
    piece4 = 7,
    leverControl = 8,
    Wire = 9,
    StartKey = 10,
    Note = 11,
  };
  static constexpr int kGrupos = 12;

  Grupo grupo = Grupo::TamañoPequeño;
  engine::Ref<IT_Interactivo> interactivoActivar;  // the object that took this spot

  // Records `objeto` as the spot's object and answers the spot's transform.
  engine::Transform& ObtenerPosicion(IT_Interactivo* objeto);
  // Switches the spot's object on. A carryable item that is held right now is left alone: the arm
  // shows it, or a stand-in while it is hidden.
  void Interaccionar();
  // The spot lets go of `objeto` (a consumed item) if it is the spot's object.
  void Olvidar(const IT_Interactivo* objeto);
};
