#include "game/player/JG_Controlador.h"

#include "engine/scene/Registry.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"

static const engine::ComponentClass<JG_Controlador> registration("JG_Controlador", [](auto& c) {
  c.field("jugador", &JG_Controlador::jugador);
  c.field("vision", &JG_Controlador::vision);
});

void JG_Controlador::start() {
  ES_Controles* controles = ES_Controles::controles.get();
  if (!controles) return;
  // The router keeps the handler for the rest of the scene; a controller destroyed before it must not
  // be reached through it.
  engine::Ref<JG_Controlador> yo(this);
  controles->interaccionar_Click = [yo](Accion accion, bool seSolto) {
    if (JG_Controlador* controlador = yo.get()) controlador->Interaccionar(accion, seSolto);
  };
}

void JG_Controlador::Interaccionar(Accion accion, bool seSolto) {
  JG_Vision* v = vision.get();
  if (!v) return;
  if (IT_Interactivo* enVista = v->ElementoEnVista()) enVista->Interaccionar(accion, seSolto);
}
