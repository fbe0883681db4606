#pragma once
// ClibbPuzzle: a climbing spot that a scene event unlocks; once unlocked every use fires IEn.
#include <string>

#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

class ClibbPuzzle : public IT_Interactivo {
 public:
  bool ReadyTOOpen = false;
  engine::SceneEvent IEn;
  std::string observacion;

  void OpenClimb() { ReadyTOOpen = true; }
  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override { VisibleParaMano = true; }
};
