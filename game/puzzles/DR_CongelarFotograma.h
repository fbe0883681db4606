#pragma once
// DR_CongelarFotograma: makes the drone camera's picture freeze and come back at random while the
// camera object is active. The camera's own settings are put back whenever it is switched off, so a
// drive that ends mid-freeze does not leave the next one frozen.
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class DR_CongelarFotograma : public engine::Component {
 public:
  float tiempoMaximoVariacion = 1;  // seconds

  void CongelarFotograma();
  void ObtenerReferencias();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine RutinaCongelarFotograma();
  void Restaurar();

  engine::Ref<engine::Camera> camaraPropia;
  engine::CameraClear banderasOriginales = engine::CameraClear::Skybox;
  int mascaraOriginal = -1;
  engine::RoutineHandle rutinaCongelar;
};
