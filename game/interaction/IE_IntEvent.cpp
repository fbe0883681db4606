/*
 * Copies the off switch into the hand prompt every frame and fires the event for Recoger while the
 * switch is off.
 */
#include "game/interaction/IE_IntEvent.h"

#include "engine/scene/Registry.h"

static const engine::ComponentClass<IE_IntEvent> registration("IE_IntEvent", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("desactivado", &IE_IntEvent::desactivado);
  c.field("IEn", &IE_IntEvent::IEn);
});

void IE_IntEvent::update() { VisibleParaMano = !desactivado; }

void IE_IntEvent::Interaccionar(Accion accion, bool) {
  if (accion == Accion::Recoger && !desactivado) IEn.invoke();
}
