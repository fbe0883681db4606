/*
 * Shows and hides a panel and passes a yes or no on advert consent to the game state. Both answer
 * buttons lead to one private method, while the registered closing operation hides the panel
 * without recording anything.
 */
#include "game/menus/UI_OpcionesDePrivacidad.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_EstadoJuego.h"

static const engine::ComponentClass<UI_OpcionesDePrivacidad> registration("UI_OpcionesDePrivacidad", [](auto& c) {
  c.field("panelOpcionesDePrivacidad", &UI_OpcionesDePrivacidad::panelOpcionesDePrivacidad);
  c.operation("Activar_OpcionesDePrivacidad", &UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad);
  c.operation("Desactivar_OpcionesDePrivacidad", &UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad);
  c.operation("Boton_Aceptar", &UI_OpcionesDePrivacidad::Boton_Aceptar);
  c.operation("Boton_Rechazar", &UI_OpcionesDePrivacidad::Boton_Rechazar);
});

void UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad() {
  if (panelOpcionesDePrivacidad) panelOpcionesDePrivacidad->setActive(true);
}

void UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad() {
  if (panelOpcionesDePrivacidad) panelOpcionesDePrivacidad->setActive(false);
}

void UI_OpcionesDePrivacidad::Boton_Aceptar() { Responder(true); }

void UI_OpcionesDePrivacidad::Boton_Rechazar() { Responder(false); }

// The panel closes even when there is no game state to take the answer; only a warning in the log
// then tells that it was not recorded.
void UI_OpcionesDePrivacidad::Responder(bool activado) {
  if (ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get())
    estado->AnunciosControlador().Establecer_GDPR(activado);
  else
    engine::log::warning("UI_OpcionesDePrivacidad: no game state to record the answer in");
  Desactivar_OpcionesDePrivacidad();
}
