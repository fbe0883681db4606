#pragma once
// Dorvan: a box of shotgun ammunition; it loads the gun once and is used up. The last box of the scene
// stays while a padlocked door still stands, so that the chain can always be shot.
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"

class PZ_5_Arma;

class Dorvan : public IT_Interactivo {
 public:
  engine::Ref<PZ_5_Arma> arma;
  std::string observacion;  // when it cannot load
  std::string obs;          // when the gun is loaded

  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override;
  void start() override;
};
