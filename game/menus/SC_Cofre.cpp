/*
 * Runs the opening of a reward chest. VideoRecompensadoCerrado swaps the cameras, saves and hides
 * the two menu panels and starts Toques, which counts the taps, opens the chest and calls
 * Ganar_Skin. Desactivar stops that routine and puts cameras and panels back. enCurso stays true
 * from the start of the routine until Desactivar, also after the skin is won.
 */
#include "game/menus/SC_Cofre.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/SC_SistemaCofre.h"
#include "game/menus/UI_Usar.h"
#include "game/menus/UI_VisualizadorSkins.h"

static const engine::ComponentClass<SC_Cofre> registration("SC_Cofre", [](auto& c) {
  c.field("animatorCofre", &SC_Cofre::animatorCofre);
  c.field("animatorCamaraCofre", &SC_Cofre::animatorCamaraCofre);
  c.field("visualizador_Skins", &SC_Cofre::visualizador_Skins);
  c.field("sistema_Cofre", &SC_Cofre::sistema_Cofre);
  c.field("botonUsar", &SC_Cofre::botonUsar);
  c.field("canvas_Group_Inicio", &SC_Cofre::canvas_Group_Inicio);
  c.field("canvas_Group_Tienda", &SC_Cofre::canvas_Group_Tienda);
  c.field("camaraMenu", &SC_Cofre::camaraMenu);
  c.field("camaraAnimacion", &SC_Cofre::camaraAnimacion);
  c.operation("VideoRecompensadoCerrado", &SC_Cofre::VideoRecompensadoCerrado);
  c.operation("Desactivar", &SC_Cofre::Desactivar);
  c.operation("ResetearTriggers", &SC_Cofre::ResetearTriggers);
  c.operation("Ganar_Skin", &SC_Cofre::Ganar_Skin);
  c.operation("Activar", &SC_Cofre::Activar);
});

SC_Cofre::EstadoGrupo SC_Cofre::Guardar(const engine::CanvasGroup* grupo) {
  if (!grupo) return {};
  return {grupo->alpha, grupo->interactable, grupo->blocksRaycasts};
}

void SC_Cofre::Restaurar(engine::CanvasGroup* grupo, const EstadoGrupo& estado) {
  if (!grupo) return;
  grupo->alpha = estado.alpha;
  grupo->interactable = estado.interactable;
  grupo->blocksRaycasts = estado.blocksRaycasts;
}

void SC_Cofre::VideoRecompensadoCerrado(bool /*completado*/) {
  // A second call during a run would save the panels already hidden, with alpha 0, and closing the
  // chest would then leave them hidden.
  if (enCurso) return;
  if (animatorCofre) animatorCofre->rebind();
  if (camaraAnimacion) camaraAnimacion->setActive(true);
  if (camaraMenu) camaraMenu->setActive(false);
  // Both states must be read before the loop below overwrites them.
  inicioAntes_ = Guardar(canvas_Group_Inicio.get());
  tiendaAntes_ = Guardar(canvas_Group_Tienda.get());
  for (engine::CanvasGroup* grupo : {canvas_Group_Inicio.get(), canvas_Group_Tienda.get()})
    if (grupo) {
      grupo->alpha = 0;
      grupo->interactable = false;
      grupo->blocksRaycasts = false;
    }
  startRoutine(Toques());
}

void SC_Cofre::Desactivar() {
  // Outside a run the saved states are defaults or left over from an earlier opening, and
  // restoring them would disturb the panels.
  if (!enCurso) return;
  // Stops the routine wherever it stands, in the wait for the first tap, the counting or the final
  // second, so a chest closed before the win gives no skin.
  stopAllRoutines();
  toques = 0;
  if (camaraMenu) camaraMenu->setActive(true);
  if (camaraAnimacion) camaraAnimacion->setActive(false);
  Restaurar(canvas_Group_Inicio.get(), inicioAntes_);
  Restaurar(canvas_Group_Tienda.get(), tiendaAntes_);
  enCurso = false;
}

void SC_Cofre::ResetearTriggers() {
  if (animatorCofre) {
    animatorCofre->resetTrigger(kSacudir);
    animatorCofre->resetTrigger(kAbrir);
  }
  if (animatorCamaraCofre) animatorCamaraCofre->resetTrigger(kAbrir);
}

engine::Routine SC_Cofre::Toques() {
  enCurso = true;
  toques = 0;
  // The idle time starts to run in the loop below, so the wait for the first tap has no limit.
  float tiempoInactivo = 0;
  bool contarToque = true;
  while (!engine::Input::getMouseButtonDown(0)) co_await engine::NextFrame();
  // The first tap counts twice: contarToque starts true, and the read below still sees the same
  // press because no frame has passed since the wait ended. So toques is 2 after one tap and 10
  // after nine, the first value above kToquesMaximos, which ends the loop. A co_await between the
  // wait and this loop would change the number of taps needed.
  do {
    if (contarToque) {
      ++toques;
      tiempoInactivo = 0;
      ResetearTriggers();
      if (animatorCofre) animatorCofre->setTrigger(kSacudir);
    }
    contarToque = engine::Input::getMouseButtonDown(0);
    tiempoInactivo += engine::Time::deltaTime();
    co_await engine::NextFrame();
  } while (toques <= kToquesMaximos && tiempoInactivo < tiempoEsperaToques);
  // Drops a shake still pending, so that it does not play into the opening.
  ResetearTriggers();
  if (animatorCofre) animatorCofre->setTrigger(kAbrir);
  if (animatorCamaraCofre) animatorCamaraCofre->setTrigger(kAbrir);
  // A wait inside the routine, so that closing the chest screen during it also calls the win off.
  co_await engine::Wait(1.0f);
  Ganar_Skin();
}

void SC_Cofre::Ganar_Skin() {
  PremioSkin premio;
  const auto ganada = sistema_Cofre ? sistema_Cofre->GenerarSkin(&premio) : std::nullopt;
  if (botonUsar) botonUsar->Asigar_Estado(EstadoBoton::Desactivar);
  // premio is filled only by a win, so it is read after this check. When nothing was won the
  // viewer is left as it is, but the use button has already been set to Desactivar.
  if (!ganada || !visualizador_Skins) return;
  visualizador_Skins->Configurar(ConfiguracionVisualizador::Sin_Interaccion);
  visualizador_Skins->Visualizar_Skin(premio.index, premio.tipoSkin);
}
