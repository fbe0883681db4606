#include "game/player/UI_Agacharse.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "game/core/Utilidades.h"
#include "game/player/FP_Controller.h"

static const engine::ComponentClass<UI_Agacharse> registration("UI_Agacharse", [](auto& c) {
  c.field("controlador", &UI_Agacharse::controlador);
  c.field("imagen", &UI_Agacharse::imagen);
  c.field("hombreParado", &UI_Agacharse::hombreParado);
  c.field("hombreAgachado", &UI_Agacharse::hombreAgachado);
});

void UI_Agacharse::onEnable() {
  if (engine::Image* i = imagen.get()) Utilidades::AsignarEstado(*i, true);
  mostrarEstado();
}

void UI_Agacharse::update() { mostrarEstado(); }

void UI_Agacharse::mostrarEstado() {
  const FP_Controller* motor = controlador.get();
  engine::Image* i = imagen.get();
  if (!motor || !i) return;
  const auto& picture = motor->crouch ? hombreAgachado : hombreParado;
  if (picture) i->sprite = picture;
}

void UI_Agacharse::onPointerDown(engine::PointerEventData&) {
  FP_Controller* motor = controlador.get();
  if (!motor) return;
  if (!motor->crouch) {
    motor->crouch = true;
  } else {
    motor->crouch = !motor->CanStand();
  }
  mostrarEstado();
}
