/*
 * Shows a text on each Recoger action and hides the hand prompt while a timed routine runs.
 * VisibleParaMano carries that state, and espera_ keeps the running wait so that a new tap can
 * replace it.
 */
#include "game/interaction/IT_SoloObservar.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"

static const engine::ComponentClass<IT_SoloObservar> registration("IT_SoloObservar", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("observacion", &IT_SoloObservar::observacion);
  c.field("handTimeot", &IT_SoloObservar::handTimeot);
});

// Enabling shows the prompt whatever an earlier wait left behind.
void IT_SoloObservar::onEnable() { VisibleParaMano = true; }

void IT_SoloObservar::Interaccionar(Accion accion, bool) {
  if (accion != Accion::Recoger) return;
  // A tap within the timeout starts it again, so the prompt comes back a full timeout after the last tap.
  if (espera_.state()) stopRoutine(espera_);
  espera_ = startRoutine(handTimeout());
  if (UI_Canvas* barra = UI_Canvas::canvas.get())
    if (UI_Observacion* caja = barra->observacion.get()) caja->Observar(observacion);
  Eventos::Registrar(Eventos::Observado, &object());
}

engine::Routine IT_SoloObservar::handTimeout() {
  VisibleParaMano = false;
  // The prompt returns only if this wait is not stopped by another tap.
  co_await engine::Wait(handTimeot);
  VisibleParaMano = true;
}
