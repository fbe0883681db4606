#pragma once
// OJ_Posicion: a spot where an item may be placed at the start (inside a drawer, a door, a cabinet).
// So far what the containers use: the item that took the spot, switched on whenever its container is
// used.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class IT_Interactivo;

class OJ_Posicion : public engine::Component {
 public:
  engine::Ref<IT_Interactivo> interactivoActivar;  // the item that took this spot, none until one does

  // Activates the item's scene object, if an item took the spot.
  void Interaccionar();
};
