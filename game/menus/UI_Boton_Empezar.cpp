/*
 * Cross-fades between canvas groups; each opening or closing names the routine to start, its
 * opposite, the outgoing group and the incoming one. The four handles form two pairs, one per
 * panel, and a new fade first stops both of its pair so that they don't write the same opacities
 * side by side.
 */
#include "game/menus/UI_Boton_Empezar.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"

static const engine::ComponentClass<UI_Boton_Empezar> registration("UI_Boton_Empezar", [](auto& c) {
  c.field("canvasGroupInicio", &UI_Boton_Empezar::canvasGroupInicio);
  c.field("canvasGroupEmpezar", &UI_Boton_Empezar::canvasGroupEmpezar);
  c.field("canvasGroupCredits", &UI_Boton_Empezar::canvasGroupCredits);
  c.operation("AbrirPanelEmpezar", &UI_Boton_Empezar::AbrirPanelEmpezar);
  c.operation("CerrarPanelEmpezar", &UI_Boton_Empezar::CerrarPanelEmpezar);
  c.operation("FlechaCerrar", &UI_Boton_Empezar::FlechaCerrar);
  c.operation("AbrirPanelCredits", &UI_Boton_Empezar::AbrirPanelCredits);
  c.operation("CerrarPanelCredits", &UI_Boton_Empezar::CerrarPanelCredits);
});

void UI_Boton_Empezar::AbrirPanelEmpezar() {
  Cambiar(rutinaAbrirEmpezar, rutinaCerrarEmpezar, canvasGroupInicio.get(), canvasGroupEmpezar.get());
}

void UI_Boton_Empezar::CerrarPanelEmpezar() {
  Cambiar(rutinaCerrarEmpezar, rutinaAbrirEmpezar, canvasGroupEmpezar.get(), canvasGroupInicio.get());
}

void UI_Boton_Empezar::AbrirPanelCredits() {
  Cambiar(rutinaAbrirCredits, rutinaCerrarCredits, canvasGroupInicio.get(), canvasGroupCredits.get());
}

void UI_Boton_Empezar::CerrarPanelCredits() {
  Cambiar(rutinaCerrarCredits, rutinaAbrirCredits, canvasGroupCredits.get(), canvasGroupInicio.get());
}

// The handles come by reference because the new routine is stored back into the caller's member.
// `nueva` is stopped too, or a second press of the same button would run two equal fades.
void UI_Boton_Empezar::Cambiar(engine::RoutineHandle& nueva, engine::RoutineHandle& otra,
                               engine::CanvasGroup* saliente, engine::CanvasGroup* entrante) {
  stopRoutine(nueva);
  stopRoutine(otra);
  otra = {};
  nueva = startRoutine(Fundido(saliente, entrante));
}

engine::Routine UI_Boton_Empezar::Fundido(engine::Ref<engine::CanvasGroup> saliente,
                                         engine::Ref<engine::CanvasGroup> entrante) {
  if (saliente) saliente->blocksRaycasts = false;
  if (entrante) entrante->blocksRaycasts = true;
  // `desde` and `hasta` are both starting opacities. An opening interrupted at 0.4 outgoing and
  // 0.6 incoming is closed by taking the 0.6 down to 0 and the 0.4 up to 1, without a jump.
  const float desde = saliente ? saliente->alpha : 0.0f;
  const float hasta = entrante ? entrante->alpha : 1.0f;
  float t = 0;
  while (t < 1) {
    if (saliente) saliente->alpha = glm::mix(desde, 0.0f, t);
    if (entrante) entrante->alpha = glm::mix(hasta, 1.0f, t);
    t += engine::Time::deltaTime() / kDuracion;
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches 1 without writing that step, so the exact end opacities are set
  // here.
  if (saliente) saliente->alpha = 0;
  if (entrante) entrante->alpha = 1;
}
