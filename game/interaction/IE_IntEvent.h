#pragma once
// IE_IntEvent: an object that fires a scene event when tapped, unless it is switched off.
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

class IE_IntEvent : public IT_Interactivo {
 public:
  bool desactivado = false;  // no hand prompt and no event
  engine::SceneEvent IEn;    // fired by a tap

  void Interaccionar(Accion accion, bool seSolto) override;
  void update() override;
};
