/*
 * Goes to the final menu through the loading panel, at once or from a routine that waits first and
 * then takes the same immediate path.
 */
#include "game/core/EndToMenu.h"

#include "engine/scene/Registry.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"

static const engine::ComponentClass<EndToMenu> registration("EndToMenu", [](auto& c) {
  c.field("OmgDelay", &EndToMenu::OmgDelay);
  c.operation("GoToMenushka", &EndToMenu::GoToMenushka);
  c.operation("GoToMenushkaBefore", &EndToMenu::GoToMenushkaBefore);
});

void EndToMenu::GoToMenushka() { ES_EscenaCargando::CargarConPanel(ES_Escenas::MenuFinal); }

// Returns at once; each call starts a wait of its own.
void EndToMenu::GoToMenushkaBefore() { startRoutine(IrAlMenuTrasEspera()); }

engine::Routine EndToMenu::IrAlMenuTrasEspera() {
  co_await engine::Wait(OmgDelay);
  GoToMenushka();
}
