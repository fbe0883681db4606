#pragma once
// UI_Boton: the base of the on-screen action buttons. A tap sends the button's action to the router.
// Each kind decides by itself, every frame or when shown, whether its image is lit (shown and
// tappable) from what the player carries or looks at; a dark image catches no taps.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/interaction/Accion.h"

namespace engine {
class Image;
}

class UI_Boton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  Accion accion = Accion::Recoger;    // the action the button sends
  engine::Ref<engine::Image> imagen;  // the image on the button's own object, found at creation
  // Set to 1 at the first press and never lowered here; the vent button reads it.
  std::int32_t _presionando = 0;

  // Whether the lifting finger also sends a release: only for the steering actions, which the item in
  // use holds until it hears the release. Every other button sends presses only.
  static bool EnviaSoltar(Accion accion);

  void onPointerDown(engine::PointerEventData& event) override;
  void onPointerUp(engine::PointerEventData& event) override;
  // Looks up `imagen`; kinds with a creation step of their own call it first.
  void awake() override;

 protected:
  // Lights (true) or darkens (false) the button's image.
  void Encender(bool encendido);

 private:
  void Click(bool seSolto);
};
