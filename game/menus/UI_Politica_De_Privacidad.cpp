/*
 * Hands the stored address to the system once its scheme has been checked.
 */
#include "game/menus/UI_Politica_De_Privacidad.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<UI_Politica_De_Privacidad> registration("UI_Politica_De_Privacidad", [](auto& c) {
  c.field("direccionPolitica", &UI_Politica_De_Privacidad::direccionPolitica);
  c.operation("Abrir_Politica_De_Privacidad", &UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad);
});

void UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad() {
  if (!direccionPolitica.starts_with("https://")) {
    engine::log::warning("UI_Politica_De_Privacidad: the privacy page must be an https address; not opened");
    return;
  }
  engine::Application::openUrl(direccionPolitica);
}
