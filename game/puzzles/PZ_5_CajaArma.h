#pragma once
// PZ_5_CajaArma: the gun case. A key item opens it (and is kept); the lid turns open over five seconds
// and the shotgun inside comes into play at once.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}

class PZ_5_CajaArma : public IT_Interactivo {
 public:
  static constexpr float kDuracion = 5;          // seconds of the lid's turn
  static constexpr float kGradosAbierta = -105;  // the open lid's local x angle

  engine::Ref<engine::SceneObject> escopeta;  // inactive until the case opens

  void Interaccionar(Accion accion, bool seSolto) override;
  void Rotar();
  bool Abierta() const { return abierta; }

  void onEnable() override;
  void start() override;

 private:
  engine::Routine RutinaAbrir();
  bool abierta = false;
  std::string pista;
};
