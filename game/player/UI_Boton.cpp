#include "game/player/UI_Boton.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Utilidades.h"
#include "game/player/ES_Controles.h"

static const engine::ComponentClass<UI_Boton> registration("UI_Boton",
                                                           [](auto& c) { c.field("accion", &UI_Boton::accion); });

bool UI_Boton::EnviaSoltar(Accion accion) {
  switch (accion) {
    case Accion::Acelerar:
    case Accion::Frenar:
    case Accion::MoverArriba:
    case Accion::MoverAbajo:
    case Accion::MoverIzquierda:
    case Accion::MoverDerecha:
      return true;
    default:
      return false;
  }
}

void UI_Boton::awake() { imagen = object().getComponent<engine::Image>(); }

void UI_Boton::onPointerDown(engine::PointerEventData&) {
  _presionando = 1;
  Click(false);
}

void UI_Boton::onPointerUp(engine::PointerEventData&) {
  if (EnviaSoltar(accion)) Click(true);
}

void UI_Boton::Click(bool seSolto) {
  if (ES_Controles* controles = ES_Controles::controles.get()) controles->Click(accion, seSolto);
}

void UI_Boton::Encender(bool encendido) {
  if (engine::Image* i = imagen.get()) Utilidades::AsignarEstado(*i, encendido);
}
