/*
 * Two chained routines do the work: enabling starts the wait that posts the text, and that one
 * then starts the wait that disables the component.
 */
#include "game/interaction/IT_ObserMomentum.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

static const engine::ComponentClass<IT_ObserMomentum> registration("IT_ObserMomentum", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("observacion", &IT_ObserMomentum::observacion);
  c.field("delay", &IT_ObserMomentum::delay);
});

void IT_ObserMomentum::start() { componenteObservacion = object().getComponent<IT_ObserMomentum>(); }

void IT_ObserMomentum::onEnable() { startRoutine(WaitBeforeShow()); }

engine::Routine IT_ObserMomentum::WaitBeforeShow() {
  co_await engine::Wait(delay);
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(observacion);
  startRoutine(WaitDis());
}

// The waits add up: with delay 3 the text comes 3 seconds after enabling and the switch-off 5
// seconds later, at 8.
engine::Routine IT_ObserMomentum::WaitDis() {
  co_await engine::Wait(delay + 2);
  if (IT_ObserMomentum* c = componenteObservacion.get()) c->setEnabled(false);
}
