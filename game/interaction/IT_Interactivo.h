#pragma once
// IT_Interactivo: the base of every object the player can use. Every player action reaches an object
// through one virtual entry, Interaccionar. The on-screen action set is class-wide, not per object:
// AsignarAcciones switches the button bar to another set (driving the drone, working the claw
// machine) and AccionesPredeterminadas is the on-foot set it goes back to.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/interaction/Accion.h"

class FloatingUINew;

class IT_Interactivo : public engine::Component {
 public:
  // Shown in the name label while the object is in view.
  std::string Nombre;
  // The floating interaction icon; set in the scene or fetched by carryable items.
  engine::Ref<FloatingUINew> FloatingUIB;
  // While true and the object is in view, the hand button lights. Subclasses keep it in step with
  // whether the hand action means anything for them right now.
  bool VisibleParaMano = false;

  // The on-foot button set: the joystick, the look pad and the crouch button stand in it so that they
  // are shown and hidden together with the action buttons.
  static const std::vector<Accion> AccionesPredeterminadas;
  // The set most recently asked for through AsignarAcciones.
  inline static std::vector<Accion> acciones;

  // Puts `acciones` on screen unless it is, element by element, the set this operation put there last.
  // Direct calls of UI_Canvas::ActivarBotones elsewhere do not count as "put there by this operation".
  static void AsignarAcciones(const std::vector<Accion>& acciones);

  // `seSolto` is false on a press and true on the release of a held key or steering button.
  // The base does nothing.
  virtual void Interaccionar(Accion accion, bool seSolto);

  // The base creation step forgets the applied set, so the next AsignarAcciones reaches the buttons.
  // Kinds with a creation step of their own override this without calling it, and so keep the set.
  void awake() override;

 private:
  inline static std::vector<std::int32_t> accionesAplicadas;
};
