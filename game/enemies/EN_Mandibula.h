#pragma once
// EN_Mandibula: an enemy's jaw. Abrir plays the jaw's opening from its bind pose; the swing turns the
// jaw by `grados` about its local X axis over `tiempoDeRotacion`, holds 3 s and puts it back exactly.
// Both are bound to the body's animation events.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
}

class EN_Mandibula : public engine::Component {
 public:
  static constexpr const char* kEstadoAbrir = "Abrir";  // the jaw animator's opening state
  static constexpr float kEspera = 3;                   // seconds the swung jaw holds

  engine::Ref<engine::Animator> animator;
  float tiempoDeRotacion = 0;
  float grados = 0;
  bool rotando = false;

  void Abrir();
  void Girar();

 private:
  engine::Routine Rotar();
};
