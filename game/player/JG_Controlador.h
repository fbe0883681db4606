#pragma once
// JG_Controlador: connects the action router to the view ray. Before its first frame it registers
// itself as the router's handler for actions aimed at the object in view (replacing any earlier one),
// so the router must exist by then.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/interaction/Accion.h"

class JG_Jugador;
class JG_Vision;

class JG_Controlador : public engine::Component {
 public:
  engine::Ref<JG_Jugador> jugador;  // held, not used here
  engine::Ref<JG_Vision> vision;

  // Hands the action to the object in view; nothing in view, nothing happens.
  void Interaccionar(Accion accion, bool seSolto);

  void start() override;
};
