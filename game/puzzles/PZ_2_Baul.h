#pragma once
// PZ_2_Baul: the chest the mirror's key opens; its lid turns for three seconds and the goat inside
// comes into play. The key is not used up.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}

class PZ_2_Baul : public IT_Interactivo {
 public:
  static constexpr float kDuracionApertura = 3;  // seconds the lid turns

  engine::Ref<engine::SceneObject> cabra;  // the goat inside, inactive until the chest opens
  float velocidadGiro = 1;                 // interpolation rate of the lid, per second
  float _grados = 0;                       // the local x angle the chest turns to, degrees

  void Interaccionar(Accion accion, bool seSolto) override;
  void Abrir();
  bool Abierta() const { return abierta; }

  void start() override;

 private:
  engine::Routine RutinaAbrir();
  bool abierta = false;
  std::string pista;
};
